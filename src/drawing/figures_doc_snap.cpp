// The figures document's pointer: snapping to locating points, the offset
// input mode and the axis-relative status text.
#include <cmath>

#include "drawing/canvas.h"
#include "drawing/doc_view.h"
#include "drawing/drawing_texts.h"
#include "drawing/figures_doc.h"
#include "persist/text/format.h"
#include "persist/text/rounding.h"

namespace vornak {
void TCustomFiguresDoc::SetSnapMode(uint8_t mode) {
  // Turning snapping on collects the points again, while turning it off drops the points and the
  // current index. In both cases the marker is shown exactly when the mode is non-zero.
  snapMode_ = mode;
  if (mode != 0) {
    CollectLocatingPoints();
  } else {
    locatingPoints_.clear();
    cached_.clear();
    currentLocating_ = -1;
  }
  markerShown_ = mode != 0;
}

void TCustomFiguresDoc::CollectLocatingPoints() {
  locatingPoints_.clear();
  cached_.clear();
  currentLocating_ = -1;
  if (!set_) return;
  // cached_ holds, at the same index, each point's logical position, so SetMousePos can compare in
  // logical units. AddLocatingPoint keeps both vectors in step.
  set_->CollectLocatingPoints(locatingPoints_, snapMode_);
  for (const PickedPoint& p : locatingPoints_) cached_.push_back(ModelToLogical(p.point));
}

void TCustomFiguresDoc::AddLocatingPoint(const PickedPoint& point) {
  locatingPoints_.push_back(point);
  cached_.push_back(ModelToLogical(point.point));
}

void TCustomFiguresDoc::InvalidateMarker() {
  for (TDocView* view : Views()) view->InvalidatePoint(mousePos_);
}

// With snapping on the pointer always sits on the nearest locating point,
// however far away it is; the first of equal distances wins.
void TCustomFiguresDoc::SetMousePos(LogicalPoint p) {
  // The raw pointer is stored only while no locating point is current. Otherwise mousePos_ stays
  // on the snapped point until another point becomes the nearest.
  if (currentLocating_ < 0) mousePos_ = p;
  int nearest = -1;
  Extended best = 1e11L;
  // Example: points cached at (0,0) and (100,0) with the pointer at (60,0) give distances 60 and
  // 40, so index 1 is chosen and mousePos_ becomes (100,0).
  for (size_t i = 0; i < cached_.size(); ++i) {
    Extended d = std::hypot(static_cast<Extended>(cached_[i].x) - p.x,
                            static_cast<Extended>(cached_[i].y) - p.y);
    if (d < best) {
      best = d;
      nearest = static_cast<int>(i);
    }
  }
  // With no points, or with the same nearest point as before, nothing repaints. Otherwise the area
  // around the old position and around the new one are both invalidated.
  if (nearest < 0 || nearest == currentLocating_) return;
  InvalidateMarker();
  currentLocating_ = nearest;
  mousePos_ = cached_[nearest];
  InvalidateMarker();
}

std::optional<LogicalRect> TCustomFiguresDoc::SnapMarkerRect(const TDocView& view) const {
  if (!markerShown_ || snapMode_ == 0 || !view.ShowsSelection() || currentLocating_ < 0) {
    return std::nullopt;
  }
  // The half side is in logical units: at zoom 2 it is 15 / 2 / 2 = 3.75, truncated to 3, which
  // gives a 6-unit square.
  int32_t half = static_cast<int32_t>(15 / view.Zoom() / 2);
  return LogicalRect{mousePos_.x - half, mousePos_.y - half, mousePos_.x + half,
                     mousePos_.y + half};
}

void TCustomFiguresDoc::PaintSnapMarker(Canvas& canvas, const TDocView& view) {
  if (std::optional<LogicalRect> marker = SnapMarkerRect(view)) canvas.InvertRect(*marker);
}

ModelPoint TCustomFiguresDoc::GetMousePoint() const {
  // The index is used only while it addresses a collected point. Otherwise the logical pointer is
  // mapped to model coordinates.
  if (currentLocating_ >= 0 && currentLocating_ < static_cast<int>(locatingPoints_.size())) {
    return locatingPoints_[currentLocating_].point;
  }
  return LogicalToModel(mousePos_);
}

ModelPoint TCustomFiguresDoc::GetSnappedPoint() { return GetSnappedPick().point; }

PickedPoint TCustomFiguresDoc::GetSnappedPick() {
  if (currentLocating_ >= 0 && currentLocating_ < static_cast<int>(locatingPoints_.size())) {
    return ApplyOffsetMode(locatingPoints_[currentLocating_]);
  }
  return ApplyOffsetMode(PickedPoint(GetMousePoint()));
}

PickedPoint TCustomFiguresDoc::ApplyOffsetMode(PickedPoint p) {
  if (offsetInputMode_ == OffsetInputMode::AsClicked) return p;
  std::optional<PickedPoint> refined = RefineByOffset(p, offsetInputMode_);
  // When there is no refinement, the point as clicked (or as snapped) is used.
  return refined ? std::move(*refined) : p;
}

std::optional<PickedPoint> TCustomFiguresDoc::RefineByOffset(const PickedPoint& clicked,
                                                             OffsetInputMode mode) {
  if (!set_ || mode == OffsetInputMode::AsClicked) return std::nullopt;
  // Modes 1 to 3 reach the set as 0 to 2.
  return set_->RefineByOffset(clicked, static_cast<int>(mode) - 1);
}

std::string TCustomFiguresDoc::GetStatusText() const {
  ModelPoint p = GetMousePoint();
  // Inside a coordinate system that finds nearest axes, the text names both axes with their
  // rounded offsets. Otherwise it shows the rounded model x and y.
  const CoordSystemInterface* system = set_ ? set_->FindCoordSystemAt(p) : nullptr;
  if (system) {
    if (std::optional<AxisOffsets> axes = system->NearestAxes(p)) {
      return Format(drawing_texts::kAxisPointStatus,
                    {axes->verticalAxis, Round(axes->verticalOffset), axes->horizontalAxis,
                     Round(axes->horizontalOffset)});
    }
  }
  return Format(drawing_texts::kPointStatus, {Round(p.x), Round(p.y)});
}

TDocTool* TCustomFiguresDoc::FindTool(std::string_view name) {
  // Before a tool is looked up, the pointer is put back on the current locating point. A tool that
  // is found shows the marker again whenever snapping is on.
  if (currentLocating_ >= 0 && currentLocating_ < static_cast<int>(cached_.size())) {
    mousePos_ = cached_[currentLocating_];
  }
  TDocTool* tool = TDocument::FindTool(name);
  if (tool) markerShown_ = snapMode_ != 0;
  return tool;
}

}  // namespace vornak
