// The two converters between an object stream and its text form.  Both work
// on the stream's syntax alone (no class registry) and keep text as GBK bytes.
//
// Text form (GBK, lines ending CR LF, two spaces per nesting level):
//   object: TClassName
//     Name = value
//     Font.Color = clBlue
//     Inner = object: TOther
//       ...
//     end
//
//     Items = vaSameList: TListClass<
//       item
//         ...
//       end>
//     Figures = vaUndoSaveList: TListClass<
//       item = TItemClass
//         ...
//       end>
//   end
// An object whose body is a list framing (a list stored as the root) shows
// the framing on its own line in place of the properties:
//   object: TListClass
//     vaSameList: TListClass<
//       ...>
//   end
#pragma once

#include <string>
#include <string_view>

namespace vornak {

// Appends the text form of the object block at the start of `binary` to
// `text`.  Throws EReadError ("Stream read error" when the data end early) or
// EFilerError ("Invalid stream format"); text already appended stays.
void ObjectBinaryToText(std::string_view binary, std::string& text);

// Choices of the text form for text that leaves the program.
struct ObjectTextOptions {
  // A string property named "Password" (at any depth, any letter case) shows
  // as '' whatever it holds: a project's password never leaves in clear.
  bool blankPasswords = false;
};
void ObjectBinaryToText(std::string_view binary, std::string& text, const ObjectTextOptions& options);

// Appends the object stream of the object in `text` to `binary`.  The
// values INF, -INF and NAN (in capitals, as written) are floats.  Throws
// EParserError whose message ends in the line number ("Invalid property
// value on line 7"); bytes already appended stay.
void ObjectTextToBinary(std::string_view text, std::string& binary);

// True when the bytes start like an object stream (byte 1 and "TPF0").
bool LooksLikeObjectStream(std::string_view bytes);

}  // namespace vornak
