// vornak-cli sheet FILE [--stream NAME]: a drawing stored in FILE (a figure
// set or a drawing sheet; any container, as dump reads it) as text: what it
// holds and what its coordinate systems generate, in the line format of
// drawing/figures/sheet_report.h.
#include <cstdio>

#include "cli/commands.h"
#include "cli/object_files.h"
#include "cli/project_files.h"
#include "drawing/drawing_classes.h"
#include "drawing/figures/figure_classes.h"
#include "drawing/figures/figure_set.h"
#include "drawing/figures/figure_texts.h"
#include "drawing/figures/sheet_report.h"
#include "persist/text/errors.h"
#include "persist/text/format.h"
#include "persist/object/tx_reader.h"

namespace vornak::cli {

int CommandSheet(const StreamOptions& options) {
  std::string binary = ReadObjectFile(options.files[0], options.Stream());
  RegisterDrawingClasses();
  RegisterFigureClasses();
  TTxReader reader(binary);
  std::unique_ptr<TPersistent> root = reader.ReadRoot();
  PrintWarnings(reader.DroppedErrors());
  auto* set = dynamic_cast<TCustomFigureSet*>(root.get());
  if (!set) throw Error(Format(figure_texts::kNotADrawing, {root->ClassName()}));
  set->UpdateSet();
  std::string text = DescribeFigureSet(*set);
  std::fwrite(text.data(), 1, text.size(), stdout);
  return 0;
}

}  // namespace vornak::cli
