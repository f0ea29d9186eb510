// Canvas: the painting interface of the core.  Documents, figures and
// reports draw through it in logical units; the window layer supplies a
// canvas on the screen and the printer, the tests a recording one.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "drawing/graphics_style.h"
#include "drawing/logical_geometry.h"
#include "drawing/view_mapping.h"

namespace vornak {

struct TextSize {
  int32_t cx = 0;
  int32_t cy = 0;
  friend bool operator==(const TextSize&, const TextSize&) = default;
};

// The state that Save and Restore keep.  The default mapping is the
// identity (one logical unit per pixel, y down).
struct CanvasState {
  Pen pen;
  Brush brush;
  Font font;
  TextAlign textAlign;
  std::optional<LogicalRect> clip;  // logical, normalised; none = no clipping
  ViewMapping mapping = IdentityMapping();
  LogicalPoint penPos;

  static ViewMapping IdentityMapping();
};

// How TextRect lays text out in its rectangle.
struct TextRectFormat {
  TextAlignX align = TextAlignX::Left;
  bool wordWrap = false;
  bool expandTabs = true;  // a tab moves to the next multiple of 8 characters
};

// What changed, for the device to follow.
enum class CanvasChange : uint8_t { Pen, Brush, Font, TextAlign, Clip, Mapping, Saved, Restored };

// Drawing follows the device context's rules: the pen outlines (nothing for
// psClear), the brush fills closed shapes (nothing for bsClear); rectangles
// include their left/top edge and exclude right/bottom; Arc, Pie and Chord
// run counter-clockwise on the device from the radial through `start` to
// the radial through `end` on the ellipse inscribed in `box`.  Text is UTF-8,
// placed by TextAlign, turned by the font's escapement, with its background
// filled by the brush unless the brush is bsClear.
class Canvas {
 public:
  virtual ~Canvas() = default;

  const CanvasState& State() const { return state_; }
  const Pen& GetPen() const { return state_.pen; }
  const Brush& GetBrush() const { return state_.brush; }
  const Font& GetFont() const { return state_.font; }
  // Setters ignore a value equal to the current one.
  void SetPen(const Pen& pen);
  void SetBrush(const Brush& brush);
  void SetFont(const Font& font);
  void SetTextAlign(TextAlign align);
  // Replaces the clip rectangle (normalised), or removes clipping.
  void SetClipRect(const std::optional<LogicalRect>& clip);
  // Narrows the clip rectangle to its intersection with `rect`.
  void IntersectClipRect(const LogicalRect& rect);
  void SetMapping(const ViewMapping& mapping);

  // Pushes the whole state; Restore pops it and returns false (changing
  // nothing) when nothing was saved.
  void Save();
  bool Restore();
  size_t SavedDepth() const { return saved_.size(); }

  void MoveTo(LogicalPoint p) { state_.penPos = p; }
  // A line from the pen position to p, which becomes the pen position.
  void LineTo(LogicalPoint p);

  virtual void Line(LogicalPoint from, LogicalPoint to) = 0;
  virtual void Polyline(std::span<const LogicalPoint> points) = 0;
  virtual void Polygon(std::span<const LogicalPoint> points) = 0;
  virtual void Rectangle(const LogicalRect& rect) = 0;
  virtual void RoundRect(const LogicalRect& rect, int32_t cornerWidth, int32_t cornerHeight) = 0;
  virtual void Ellipse(const LogicalRect& box) = 0;
  virtual void Arc(const LogicalRect& box, LogicalPoint start, LogicalPoint end) = 0;
  virtual void Pie(const LogicalRect& box, LogicalPoint start, LogicalPoint end) = 0;
  virtual void Chord(const LogicalRect& box, LogicalPoint start, LogicalPoint end) = 0;
  // The brush alone, no outline.
  virtual void FillRect(const LogicalRect& rect) = 0;
  // Inverts every pixel of the rectangle (handles, markers).
  virtual void InvertRect(const LogicalRect& rect) = 0;
  virtual void TextOut(LogicalPoint at, std::string_view text) = 0;
  // The unturned text's width and height in logical units with the current font.
  virtual TextSize TextExtent(std::string_view text) const = 0;
  // Text in a rectangle, clipped to it: lines split at line breaks and, with
  // word wrap, between words (or between any two characters of a word that
  // does not fit, and between CJK characters), each aligned between the
  // left and right edges, from the rectangle's top edge towards its bottom
  // edge whichever way y grows.  Drawn with TextOut, so a device only needs
  // the primitives; one that lays text out itself may override it.
  virtual void TextRect(const LogicalRect& rect, std::string_view text,
                        const TextRectFormat& format);
  virtual int32_t PixelsPerInchX() const = 0;
  virtual int32_t PixelsPerInchY() const = 0;

 protected:
  // Called after the state changed (after Restored: all of it).
  virtual void OnStateChange(CanvasChange /*what*/) {}

 private:
  CanvasState state_;
  std::vector<CanvasState> saved_;
};

// Saves the canvas state and restores it when it goes out of scope, also
// when the drawing in between throws.
class CanvasStateSaver {
 public:
  explicit CanvasStateSaver(Canvas& canvas) : canvas_(canvas) { canvas_.Save(); }
  ~CanvasStateSaver() { canvas_.Restore(); }
  CanvasStateSaver(const CanvasStateSaver&) = delete;
  CanvasStateSaver& operator=(const CanvasStateSaver&) = delete;

 private:
  Canvas& canvas_;
};

}  // namespace vornak
