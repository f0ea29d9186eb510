// Feeds arbitrary bytes to the figure model.  The first byte picks the
// reader: a drawing sheet's snapshot, a figure set's snapshot (both also come
// from the clipboard), a figures document's snapshot (undo), or a sheet's
// object stream (files).  What was read is updated, painted, asked for its
// snap targets and written again, and that snapshot must read back.  Every
// input must end in an error or a drawing, never a crash, a hang or
// unbounded memory.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "drawing/drawing_classes.h"
#include "drawing/figures/figure_classes.h"
#include "drawing/figures/found_space.h"
#include "drawing/figures_doc.h"
#include "drawing/figures_view.h"
#include "drawing/recording_canvas.h"
#include "persist/object/class_registry.h"
#include "persist/text/errors.h"
#include "persist/object/snapshot.h"
#include "persist/object/tx_reader.h"

namespace vornak {
namespace {

class TFuzzSheetDoc : public TCustomFiguresDoc {
  VORNAK_CLASS(TFuzzSheetDoc)
 public:
  explicit TFuzzSheetDoc(TRvPersistent* owner = nullptr) : TCustomFiguresDoc(owner) { EnsureFigureSet(); }
  std::unique_ptr<TDocItem> CreateFigureSet() override { return std::make_unique<TTxFoundSpace>(); }
};

const ClassInfo& TFuzzSheetDoc::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TFuzzSheetDoc, TCustomFiguresDoc>("TFuzzSheetDoc");
  return info;
}

// Everything a drawing goes through after it was read.
void Exercise(TCustomFigureSet& set) {
  set.UpdateSet();
  TTxFigureSetView view;
  RecordingCanvas canvas;
  set.PaintNormal(canvas, view, {});
  std::vector<PickedPoint> points;
  for (int mode = 1; mode <= 3; ++mode) set.CollectLocatingPoints(points, mode);
  set.FigureAtPoint({0, 0}, 100, nullptr);
  std::unique_ptr<TDocItem> copy = set.Clone();
  std::string snapshot = TakeSnapshot(set);
  std::unique_ptr<TDocItem> again = set.Clone();
  RestoreSnapshot(snapshot, *again);
}

void Read(uint8_t kind, std::string_view bytes) {
  switch (kind % 4) {
    case 0: {
      TTxFoundSpace sheet;
      RestoreSnapshot(bytes, sheet);
      Exercise(sheet);
      break;
    }
    case 1: {
      TTxFigureSet set;
      RestoreSnapshot(bytes, set);
      Exercise(set);
      break;
    }
    case 2: {
      TFuzzSheetDoc doc;
      doc.SetSnapMode(3);
      RestoreSnapshot(bytes, doc);
      doc.SetMousePos({100, 100});
      doc.GetStatusText();
      Exercise(dynamic_cast<TCustomFigureSet&>(*doc.FigureSetItem()));
      break;
    }
    default: {
      TTxFoundSpace sheet;
      try {
        TTxReader(bytes).ReadRoot(sheet);
      } catch (const Error&) {
        // What was read before the error stays and is exercised.
      }
      Exercise(sheet);
      break;
    }
  }
}

}  // namespace
}  // namespace vornak

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool registered = (vornak::RegisterDrawingClasses(), vornak::RegisterFigureClasses(),
                            vornak::RegisterClass<vornak::TFuzzSheetDoc>(), true);
  (void)registered;
  if (size == 0) return 0;
  try {
    vornak::Read(data[0], std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  } catch (const vornak::Error&) {
    // A clear error is the expected end of bad input.
  }
  return 0;
}
