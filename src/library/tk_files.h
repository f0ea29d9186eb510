// Library files: ".GJK" holds a TGjtkFile (rebar figures), ".MBK" a
// TMbtkFile (component templates), each a plain compressed object stream.
// Importing reads the whole file before it changes anything, so a damaged
// file imports nothing and says why; exporting writes atomically, so a
// failed write leaves an existing file as it was.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "library/tk_collections.h"

namespace vornak {

class TCustomListDoc;

class TGjtkFile : public TRvPersistent {
  VORNAK_CLASS(TGjtkFile)
 public:
  explicit TGjtkFile(TRvPersistent* owner = nullptr);
  TGjtCollect& GjtkList() { return GjtkList_; }
  const TGjtCollect& GjtkList() const { return GjtkList_; }
  // Copies value.
  void SetGjtkList(TGjtCollect* value);

 private:
  TGjtCollect GjtkList_;  // 钢筋图库 the figures
};

class TMbtkFile : public TRvPersistent {
  VORNAK_CLASS(TMbtkFile)
 public:
  explicit TMbtkFile(TRvPersistent* owner = nullptr);
  TMbtCollect& MbtkList() { return MbtkList_; }
  const TMbtCollect& MbtkList() const { return MbtkList_; }
  // Copies value.
  void SetMbtkList(TMbtCollect* value);

 private:
  TMbtCollect MbtkList_;  // 组件图库 the templates
};

enum class LibraryFileKind {
  Figures,    // ".GJK", TGjtkFile
  Templates,  // ".MBK", TMbtkFile
};

// The kind a file name calls for (letter case ignored), if any.
std::optional<LibraryFileKind> LibraryFileKindOfName(const std::filesystem::path& path);

// A library file read into memory.
struct LibraryFileContent {
  std::unique_ptr<TRvPersistent> file;  // a TGjtkFile or TMbtkFile
  TCustomTkCollect* items = nullptr;    // its collection, owned by file
  std::vector<std::string> warnings;    // the reader's skipped values
};

// Reads a library of the kind from an object stream; name names it in
// messages.  Throws Error: kDamagedLibrary with the reader's reason, or
// kNotGjkFile / kNotMbkFile when the stream holds something else.
LibraryFileContent ReadLibraryStream(std::string_view objectStream, LibraryFileKind kind, const std::string& name);
// The same for a plain compressed file.
LibraryFileContent ReadLibraryFile(const std::filesystem::path& path, LibraryFileKind kind);

// Moves every item of from, first to last, into target, each added under
// its key (an existing number stays; both are kept, the moved one found
// first); returns the number moved.
int MoveLibraryItems(TCustomTkCollect& from, TCustomTkCollect& target);

struct ImportResult {
  int count = 0;
  std::vector<std::string> warnings;
};

// Imports a library file into a list document: the file is read whole first
// (errors as ReadLibraryFile, nothing imported); with at least one item the
// document's list is saved for undo; then every item joins the list under
// its key and the document, as an item of the list's class (templates of an
// ".MBK" imported into the stirrup library become stirrup figures).  A file
// kind the list cannot hold (figures into templates and the other way) is
// Error kNotMbkFile / kNotGjkFile before anything is read.
ImportResult ImportLibraryFile(const std::filesystem::path& path, LibraryFileKind kind, TCustomListDoc& doc);

// Exports copies of the items, in the given order, as a file of the kind
// (items of the other kind are left out).  An existing file is replaced only
// after the question "文件名%s已存在,确实要覆盖?" (false: nothing written).
// Throws the writer's Error when the file cannot be written; the old file
// then stays as it was.
bool ExportLibraryItems(const std::filesystem::path& path, LibraryFileKind kind,
                        const std::vector<const TCustomTxSpaceItem*>& items);

}  // namespace vornak
