// The tools that draw the slab sheet's structural elements: columns, beams,
// walls, slabs and holes.  Each collects its points like any point tool
// (one click, two points, or many) and then makes an element shape of its
// kind: when an element of that kind already lies under the first point the
// question "图形重叠,是否确定?" decides; beams and walls ask their width
// ("梁宽", "墙宽"; the last width entered is offered next time) and slabs
// their number ("构件编号"; refused when another slab has it or it holds "["
// or "]", as bar texts put slab numbers in brackets).  Cancel, a refusal or a
// bad number adds nothing and leaves no undo snapshot.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drawing/tools/point_tools.h"
#include "slab/gcl_space.h"

namespace vornak {

// What an element tool makes: the usage code and the shape class (an
// element variant), and what it remembers between uses.
class ElementFactory {
 public:
  ElementFactory(int32_t code, const ClassInfo& shape) : code_(code), shape_(&shape) {}

  int32_t Code() const { return code_; }
  const ClassInfo& Shape() const { return *shape_; }
  // True when no element of the kind lies at p or the user confirms.
  bool ConfirmOverlap(TCustomGclSpace& sheet, ModelPoint p) const;
  // The new element, after the questions of its kind; null when cancelled
  // or refused (the reason shown).
  std::unique_ptr<TCustomFigure> CreateFigure(const TCustomGclSpace& sheet);
  // The width offered next ("" until one is entered: the band's default).
  const std::string& LastWidth() const { return lastWidth_; }

  // Creates the element from the picked points and adds it to the view's
  // slab document: the overlap question, CreateFigure, an undo snapshot,
  // the points (located on the axes), the selection.  Null when nothing
  // was added.
  TDocItem* AddFromPoints(TDocView& view, const std::vector<PickedPoint>& points);

 private:
  std::optional<Extended> AskWidth(const char* prompt);
  std::optional<std::string> AskSlabNumber(const TCustomGclSpace& sheet) const;

  int32_t code_;
  const ClassInfo* shape_;
  std::string lastWidth_;
};

// An element placed by one click (rectangles and circles of columns,
// slabs and holes).
class TWdbxOnePointTool : public TOnePointTool {
 public:
  TWdbxOnePointTool(const ClassInfo& marker, int32_t code, const ClassInfo& shape);
  void CreateFromPoints(TDocView& view, const std::vector<PickedPoint>& points) override;
  ElementFactory& Factory() { return factory_; }

 private:
  ElementFactory factory_;
};

// An element of two points: beams and walls (bands, chained in continuous
// mode, arcs allowed), two-point rectangles (no arcs) and bows (arc mode).
class TWdbxTwoPointTool : public TPosTwoPointTool {
 public:
  enum class Kind { Band, Rectangle, Bow };
  TWdbxTwoPointTool(const ClassInfo& marker, int32_t code, const ClassInfo& shape, Kind kind);
  void CreateFromPoints(TDocView& view, const std::vector<PickedPoint>& points) override;
  ElementFactory& Factory() { return factory_; }

 private:
  ElementFactory factory_;
};

// A polygon element of any number of points.
class TWdbxMltPointTool : public TPosMltPointTool {
 public:
  TWdbxMltPointTool(const ClassInfo& marker, int32_t code, const ClassInfo& shape);
  void CreateFromPoints(TDocView& view, const std::vector<PickedPoint>& points) override;
  ElementFactory& Factory() { return factory_; }

 private:
  ElementFactory factory_;
};

// The slab number check of "构件编号" (also the rectangular slab's): the
// message refusing the number, or nothing when it may be used.
std::optional<std::string> SlabNumberRefusal(const TCustomGclSpace& sheet, const std::string& number);

// A number typed into a tool's question or dialog: the value, or nothing
// after showing why not ("what" names the field).  positive: only > 0.
std::optional<Extended> TypedNumber(const char* what, const std::string& text, bool positive);

}  // namespace vornak
