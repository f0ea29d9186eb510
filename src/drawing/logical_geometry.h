// Points and rectangles of the drawing framework: logical points (integers,
// 0.1 mm on paper at zoom 1, y growing upwards), model points (Extended) and
// device points (pixels of a view, y growing downwards).
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "persist/text/extended.h"

namespace vornak {

struct LogicalPoint {
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const LogicalPoint&, const LogicalPoint&) = default;
};

struct ModelPoint {
  Extended x = 0;
  Extended y = 0;
  friend bool operator==(const ModelPoint&, const ModelPoint&) = default;
};

// A rectangle as four edges; normalised means left <= right and top <= bottom
// (numerically, whichever way y grows).
struct IntRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  int32_t Width() const { return right - left; }
  int32_t Height() const { return bottom - top; }
  bool IsEmpty() const { return right <= left || bottom <= top; }
  IntRect Normalized() const {
    return {std::min(left, right), std::min(top, bottom), std::max(left, right),
            std::max(top, bottom)};
  }
  // Whether two normalised rectangles share any point (touching edges count,
  // so lines of zero width are found).
  bool Touches(const IntRect& other) const {
    return left <= other.right && other.left <= right && top <= other.bottom &&
           other.top <= bottom;
  }
  IntRect Inflated(int32_t dx, int32_t dy) const {
    return {left - dx, top - dy, right + dx, bottom + dy};
  }
  friend bool operator==(const IntRect&, const IntRect&) = default;
};

using LogicalRect = IntRect;
using DeviceRect = IntRect;

struct DevicePoint {
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const DevicePoint&, const DevicePoint&) = default;
};

struct ExtentSize {
  Extended cx = 0;
  Extended cy = 0;
};

// The union of rectangles, starting from nothing (not from a fixed box), so
// that items anywhere get their true bounding box.
class BoundsUnion {
 public:
  void Add(const LogicalRect& r) {
    IntRect n = r.Normalized();
    if (!box_) {
      box_ = n;
      return;
    }
    box_->left = std::min(box_->left, n.left);
    box_->top = std::min(box_->top, n.top);
    box_->right = std::max(box_->right, n.right);
    box_->bottom = std::max(box_->bottom, n.bottom);
  }
  const std::optional<LogicalRect>& Box() const { return box_; }
  // The centre by integer halving; (0, 0) when nothing was added.
  LogicalPoint Centre() const {
    if (!box_) return {};
    return {static_cast<int32_t>((int64_t{box_->left} + box_->right) / 2),
            static_cast<int32_t>((int64_t{box_->top} + box_->bottom) / 2)};
  }

 private:
  std::optional<LogicalRect> box_;
};

}  // namespace vornak
