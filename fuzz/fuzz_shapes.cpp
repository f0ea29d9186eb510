// Feeds arbitrary bytes to the shapes.  The first byte picks the shape class
// (every registered variant), the second the reader: the snapshot (undo and
// the clipboard) or the object stream (files).  What was read is updated,
// painted, hit-tested, transformed and written again.  Every input must end
// in an error or a shape, never a crash, a hang or unbounded memory.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "drawing/drawing_classes.h"
#include "drawing/figures/custom_figure.h"
#include "drawing/figures/figure_classes.h"
#include "drawing/figures_view.h"
#include "drawing/recording_canvas.h"
#include "drawing/shapes/shape_classes.h"
#include "persist/object/class_registry.h"
#include "persist/text/errors.h"
#include "persist/object/snapshot.h"
#include "persist/object/tx_reader.h"

namespace vornak {
namespace {

constexpr const char* kClasses[] = {
    "TTxLine",    "TTxArrowLine", "TTxMirror",     "TTxOffsetor",   "TTxCrossOffsetor", "TTxCutsetor",
    "TTxPolygon", "TWdbxPolygon", "TWrapPolygon",  "TTxFRectangle", "TWdbxRectangle",   "TWrapRectangle",
    "TTxXRect",   "TWdbxXRect",   "TWrapXRect",    "TTxCircle",     "TWdbxCircle",      "TWrapCircle",
    "TTxCirpart", "TWdbxCirpart", "TWrapCirpart",  "TTxRectArc",    "TWdbxRectArc",     "TWrapRectArc",
};

void Exercise(TCustomFigure& shape) {
  shape.NotifyChanged();
  TTxFigureSetView view;
  RecordingCanvas canvas;
  shape.PaintNormal(canvas, view, {});
  shape.IsOnPoint({0, 0}, 10);
  for (int i = 0; i <= shape.GetHandleCount() && i < 64; ++i) shape.GetHandlePoint(i);
  shape.Transform({0, 0}, nullptr, 0.5, 2, 2);
  shape.Mirror({0, 0}, {1, 1}, nullptr);
  shape.ExpandOutline(5);
  std::unique_ptr<TDocItem> again = shape.Clone();
  RestoreSnapshot(TakeSnapshot(shape), *again);
}

void Read(uint8_t kind, uint8_t reader, std::string_view bytes) {
  const ClassInfo* info = FindClass(kClasses[kind % std::size(kClasses)]);
  std::unique_ptr<TPersistent> obj = info->Create(nullptr);
  auto& shape = dynamic_cast<TCustomFigure&>(*obj);
  if (reader % 2 == 0) {
    RestoreSnapshot(bytes, shape);
  } else {
    try {
      TTxReader(bytes).ReadRoot(shape);
    } catch (const Error&) {
      // What was read before the error stays and is exercised.
    }
  }
  Exercise(shape);
}

}  // namespace
}  // namespace vornak

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool registered =
      (vornak::RegisterDrawingClasses(), vornak::RegisterFigureClasses(), vornak::RegisterShapeClasses(), true);
  (void)registered;
  if (size < 2) return 0;
  try {
    vornak::Read(data[0], data[1], std::string_view(reinterpret_cast<const char*>(data) + 2, size - 2));
  } catch (const vornak::Error&) {
    // A clear error is the expected end of bad input.
  }
  return 0;
}
