// What the drawing framework needs from figures and figure sets.  The figure
// model implements these beside its TDocItem base; the framework reaches them
// with dynamic_cast from the items it holds.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drawing/logical_geometry.h"
#include "drawing/picked_point.h"

namespace vornak {

class ClassInfo;
class TDocItem;
class TDocView;

// A figure placed by the document (a point tool's click, a paste).
class FigureInterface {
 public:
  virtual ~FigureInterface() = default;
  // Moves the figure so that its reference point lies at the model point.
  virtual void PlaceAt(TDocView* view, ModelPoint p) = 0;
};

// A coordinate system's answer for a point: the nearest vertical and
// horizontal axis and the signed offsets from them, in model units, and the
// direction of the horizontal axis there (degrees).
struct AxisOffsets {
  std::string verticalAxis;
  Extended verticalOffset = 0;
  std::string horizontalAxis;
  Extended horizontalOffset = 0;
  Extended direction = 0;
};

// A point located by offsets from two axes, with the direction of the
// horizontal axis there (degrees).
struct AxisPoint {
  ModelPoint point;
  Extended direction = 0;
};

class CoordSystemInterface {
 public:
  virtual ~CoordSystemInterface() = default;
  // Nothing when the system cannot name both axes at the point.
  virtual std::optional<AxisOffsets> NearestAxes(ModelPoint p) const = 0;
  // The point `verticalOffset` from vertical axis `vertical` and
  // `horizontalOffset` from horizontal axis `horizontal`; nothing when an
  // axis is missing, the axes are parallel or (arcs) the radius is not
  // positive.
  virtual std::optional<AxisPoint> PointAtOffsets(const std::string& horizontal,
                                                  const std::string& vertical,
                                                  Extended verticalOffset,
                                                  Extended horizontalOffset) const = 0;
};

// The transform of the top figure set: its origin Yd, the sheet position
// Absx/Absy, its drawing scale and the unit factor (10 when model units are
// millimetres, else 1).
struct FigureSetFrame {
  ModelPoint yd;
  Extended absx = 0;
  Extended absy = 0;
  Extended scale = 1;
  Extended unitFactor = 1;
};

// A figure that contains other figures, in z-order: position 0 is painted
// last (on top) and hit first.
class FigureSetInterface {
 public:
  virtual ~FigureSetInterface() = default;

  virtual int FigureCount() const = 0;
  virtual TDocItem* Figure(int position) const = 0;
  // -1 when the set does not hold the figure.
  virtual int PositionOf(const TDocItem* figure) const = 0;
  // Takes the figure at position 0 and makes the set its owner.
  virtual void AddFigure(std::unique_ptr<TDocItem> figure) = 0;
  // Hands the figure back and clears its links; null when absent.
  virtual std::unique_ptr<TDocItem> RemoveFigure(TDocItem* figure) = 0;
  virtual void MoveFigure(int from, int to) = 0;
  // The first member (in hit order) of the class (any class when null) that
  // accepts the model point within `tolerance` model units.
  virtual TDocItem* FigureAtPoint(ModelPoint p, Extended tolerance, const ClassInfo* cls) = 0;
  // Every member of the class: the figures and, in a drawing sheet, its
  // coordinate systems, auxiliary axes and locating points.
  virtual void MembersOfClass(const ClassInfo& cls, std::vector<TDocItem*>& list) const = 0;
  // Keyboard navigation by Index, wrapping around; null when none.
  virtual TDocItem* NextFigure(int32_t index) const = 0;
  virtual TDocItem* PreviousFigure(int32_t index) const = 0;
  // Appends the snap targets of the mode (1 to 3) in collection order.
  virtual void CollectLocatingPoints(std::vector<PickedPoint>& list, int mode) = 0;
  // The coordinate system at a model point, or null (not owned).
  virtual const CoordSystemInterface* FindCoordSystemAt(ModelPoint p) const = 0;
  // The coordinate system of the name, or null (not owned).
  virtual const CoordSystemInterface* FindCoordSystem(const std::string& name) const = 0;
  // Lets the user define the clicked point by an offset definition of the
  // kind (0 axis offset, 1 angle offset, 2 vector offset) derived from it;
  // the point that definition gives, or nothing when the user cancels.
  virtual std::optional<PickedPoint> RefineByOffset(const PickedPoint& clicked, int kind) = 0;
  virtual FigureSetFrame Frame() const = 0;

  // ---- grouping
  // A new, empty group set whose sheet has the given model size, its origin
  // at the sheet's centre.
  virtual std::unique_ptr<TDocItem> NewGroup(ModelPoint size) const = 0;
  // Whether this set is a plain group that ungrouping may dissolve.
  virtual bool IsGroup() const = 0;
  // Adds a figure taken from the enclosing set, moved by minus this set's
  // origin so that it keeps its place on the sheet.
  virtual void AdoptKeepingPlace(std::unique_ptr<TDocItem> figure, TDocView* view) = 0;
  // The inverse: moves the child back by the origin and hands it out.
  virtual std::unique_ptr<TDocItem> ReleaseKeepingPlace(TDocItem* figure, TDocView* view) = 0;
  // Recomputes the set's bounds (and those of a stretching sheet).
  virtual void UpdateSet() = 0;
};

}  // namespace vornak
