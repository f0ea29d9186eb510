// BoxText: the text a box shows -- Text in Font, drawn
// transparently or on the brush, fitted to the text (AutoSize) or word
// wrapped -- shared by the text box, the label and the input boxes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "drawing/canvas.h"
#include "persist/object/graphic_objects.h"
#include "persist/object/rv_persistent.h"

namespace vornak {

class ValueReader;
class ValueWriter;

// The alignment of text in its box; stored by name and as one byte.
enum class TAlignment : uint8_t { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };
inline constexpr int kAlignmentCount = 3;

// The sides of a box that get a frame line; a set, stored as one byte.
enum FrameSide : uint8_t { fsLeft = 1, fsTop = 2, fsRight = 4, fsBottom = 8 };
inline constexpr uint8_t kAllFrameSides = fsLeft | fsTop | fsRight | fsBottom;

// The text fields of a box.  The owner is told of every change.
class BoxText {
 public:
  explicit BoxText(TRvPersistent& owner);
  ~BoxText();

  TRvFont& Font() const { return *font_; }
  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool on);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool on);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool on);

  // The canvas font: the font's size becomes Round(size * 2.54) points at
  // 96 pixels per inch, in logical units, so that the text keeps its paper
  // size at every zoom.
  vornak::Font CanvasFont() const;
  // Text into `rect` (top is the larger y) moved 4 units right and down,
  // with a clear brush, aligned, wrapped when WordWrap is set.
  void DrawInto(Canvas& canvas, const LogicalRect& rect, const std::string& text, TAlignment alignment) const;

  // Multiplies the font size by `factor`.  The size is kept unrounded while
  // scaling, so that many small steps (a drag) add up to the right size.
  void ScaleFont(Extended factor);

  // Snapshot parts: the font (name, colour, size, style byte); then
  // Transparent, AutoSize, WordWrap (Booleans) and Text (string).
  void WriteFont(ValueWriter& writer) const;
  void ReadFont(ValueReader& reader);
  void WriteFlagsAndText(ValueWriter& writer) const;
  void ReadFlagsAndText(ValueReader& reader);
  void AssignText(const BoxText& source);

 private:
  TRvPersistent& owner_;
  std::unique_ptr<TRvFont> font_;
  std::string text_;
  bool autoSize_ = false;
  bool transparent_ = false;
  bool wordWrap_ = false;
  Extended exactSize_ = 0;  // unrounded font size while scaling, 0 = none
};

// Draws the frame sides of a box given by its corners (-,-), (+,-), (+,+),
// (-,+): left, top, right, bottom as the set says.
void DrawFrameSides(Canvas& canvas, const LogicalPoint (&corners)[4], uint8_t frame);

}  // namespace vornak
