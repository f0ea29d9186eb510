// Feeds arbitrary bytes to the slab sheet's readers.  The first byte picks
// the reader: a slab file (".PJK": compound file, "Data", zlib, object
// stream), a sheet's snapshot (undo, clipboard), a sheet's object stream,
// or a slab document's snapshot.  What was read is updated, painted, hit,
// measured (every slab's areas), its bars' geometry and break points asked
// for, mirrored and numbered, its snapshot must read back, and a small
// sheet is calculated (without a project: no figures run).  Every input
// must end in an error or a drawing, never a crash, a hang or unbounded
// memory.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "drawing/figures_view.h"
#include "drawing/recording_canvas.h"
#include "persist/object/snapshot.h"
#include "persist/object/user_prompt.h"
#include "persist/object/tx_reader.h"
#include "persist/text/errors.h"
#include "slab/gcl_figures_doc.h"
#include "slab/pjk_file.h"
#include "slab/slab_classes.h"
#include "slab/slab_element.h"

namespace vornak {
namespace {

// Answers as the headless prompt does, without printing the refusals.
class SilentPrompt : public HeadlessPrompt {
 public:
  void ShowError(const std::string&) override {}
  void ShowMessage(const std::string&) override {}
};

void ExerciseBar(TCustomPjLineZj& bar) {
  bar.Shape();
  for (int h = 1; h <= bar.GetHandleCount(); ++h) bar.GetHandlePoint(h);
  for (int i = 0; i < bar.Djds().Count(); ++i) {
    TPjLineDjd& b = bar.Djds().Break(i);
    bar.PositionOf(b.PointOnBar());
    b.CalcBounds();
  }
  bar.PlaceBreak(bar.PointAtPosition(bar.LineLength() / 2), 0);
  bar.AddResultSegment(bar.Qd().Point(), bar.Zd().Point());
  bar.AddResultArc(bar.GetArc());
  bar.SetShowJsjg(true);
  bar.ClearResultMarks();
}

// The slab calculation of a small sheet: at most 16 bars and 64 elements,
// so that a run stays short (each drawn bar makes at most 10,000 bars).
void Calculate(TCustomGclSpace& sheet) {
  const int bars = sheet.ListFj().Count() + sheet.ListDj().Count() + sheet.ListMj().Count();
  const int elements = sheet.ListZu().Count() + sheet.ListLia().Count() + sheet.ListQi().Count() +
                       sheet.ListBan().Count() + sheet.ListDon().Count();
  if (bars > 16 || elements > 64) return;
  TCustomGjsjElement_BanLr element;
  element.SetGcSpace(&sheet);
  element.Calculate(nullptr);
}

// Everything a slab sheet goes through after it was read.
void Exercise(TCustomGclSpace& sheet) {
  sheet.UpdateSet();
  Calculate(sheet);
  sheet.SetShowRange(true);
  sheet.SetShowText(true);
  TTxFigureSetView view;
  RecordingCanvas canvas;
  sheet.PaintNormal(canvas, view, {});
  sheet.FigureAt({0, 0}, nullptr, 100);
  for (int i = 0; i < sheet.ListBan().Count(); ++i) {
    try {
      sheet.GetSlabAreas(sheet.ListBan().Element(i));
    } catch (const Error&) {
      // An outline that crosses itself is a clear error.
    }
  }
  for (int i = 0; i < sheet.ListDj().Count(); ++i) ExerciseBar(sheet.ListDj().At(i));
  for (int i = 0; i < sheet.ListMj().Count(); ++i) ExerciseBar(sheet.ListMj().At(i));
  for (int i = 0; i < sheet.ListFj().Count(); ++i) sheet.ListFj().At(i).Shape();
  sheet.AutoNumberBars();
  std::string snapshot = TakeSnapshot(sheet);
  TGclSpace again;
  RestoreSnapshot(snapshot, again);
  for (int i = 0; i < again.ListDj().Count(); ++i) again.ListDj().At(i).Mirror({0, 0}, {1000, 700}, nullptr);
  again.PaintNormal(canvas, view, {});
}

void Read(uint8_t kind, std::string_view bytes) {
  switch (kind % 4) {
    case 0: {
      TGclFiguresDoc doc;
      ReadSlabFileBytes(bytes, "fuzz.PJK", doc);
      Exercise(doc.Sheet());
      SlabFileBytes(doc);
      break;
    }
    case 1: {
      TGclSpace sheet;
      RestoreSnapshot(bytes, sheet);
      Exercise(sheet);
      break;
    }
    case 2: {
      TGclSpace sheet;
      try {
        TTxReader(bytes).ReadRoot(sheet);
      } catch (const Error&) {
        // What was read before the error stays and is exercised.
      }
      Exercise(sheet);
      break;
    }
    default: {
      TGclFiguresDoc doc;
      RestoreSnapshot(bytes, doc);
      Exercise(doc.Sheet());
      break;
    }
  }
}

}  // namespace
}  // namespace vornak

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static vornak::SilentPrompt prompt;
  static bool registered = (vornak::RegisterSlabClasses(), vornak::SetCurrentPrompt(&prompt), true);
  (void)registered;
  if (size == 0) return 0;
  try {
    vornak::Read(data[0], std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  } catch (const vornak::Error&) {
    // A clear error is the expected end of bad input.
  }
  return 0;
}
