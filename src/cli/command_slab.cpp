// vornak-cli slab FILE --areas: the slabs of a slab drawing (a ".PJK" file,
// or a slab document or sheet in any container, as dump reads it), one line
// each: the slab's number, a tab, then its original and net area and its
// perimeter as the area tool shows them.  A slab whose outline cannot be
// measured gets an alarm line and the others still print.
#include <cstdio>

#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/object_files.h"
#include "cli/project_files.h"
#include "persist/object/tx_reader.h"
#include "persist/text/errors.h"
#include "persist/text/format.h"
#include "persist/text/persist_texts.h"
#include "slab/gcl_figures_doc.h"
#include "slab/slab_classes.h"
#include "slab/slab_texts.h"

namespace vornak::cli {
namespace {

// The sheet of the root read: a slab document's, or the root itself.
const TCustomGclSpace& SheetOf(const TPersistent& root, const std::string& file) {
  if (auto* doc = dynamic_cast<const TCustomGclFiguresDoc*>(&root)) return doc->Sheet();
  if (auto* sheet = dynamic_cast<const TCustomGclSpace*>(&root)) return *sheet;
  throw Error(Format(slab_texts::kSlabFileUnreadable,
                     {file, Format(slab_texts::kNotASlabFile, {root.ClassName()})}));
}

void PrintAreas(const TCustomGclSpace& sheet) {
  for (int i = 0; i < sheet.ListBan().Count(); ++i) {
    const TCustomWdbxFigure& slab = sheet.ListBan().Element(i);
    std::string line = slab.Caption() + "\t";
    try {
      SlabAreas a = sheet.GetSlabAreas(slab);
      line += Format(slab_texts::kAreasFormat, {a.original, a.net, a.perimeter});
    } catch (const Error& e) {
      line += FormatMessage(texts::kAlarm, e.what());
    }
    line += "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
  }
}

}  // namespace

int CommandSlab(const SlabOptions& options) {
  std::string binary = ReadObjectFile(options.file, "Data");
  RegisterSlabClasses();
  TTxReader reader(binary);
  std::unique_ptr<TPersistent> root = reader.ReadRoot();
  PrintWarnings(reader.DroppedErrors());
  const TCustomGclSpace& sheet = SheetOf(*root, options.file);
  const_cast<TCustomGclSpace&>(sheet).UpdateSet();
  if (options.areas) PrintAreas(sheet);
  return 0;
}

}  // namespace vornak::cli
