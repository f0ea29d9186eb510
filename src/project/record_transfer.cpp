// Export and import of component records.
#include "project/record_transfer.h"

#include "persist/text/format.h"
#include "persist/containers/rv_filer.h"
#include "persist/object/user_prompt.h"
#include "project/gj_project.h"
#include "project/model_texts.h"

namespace vornak {

// exists with an error_code returns false when existence cannot be determined, so in that case the
// file is written without asking.
bool ExportRecords(const std::vector<const TGjsjkItem*>& records,
                   const std::filesystem::path& fileName) {
  std::error_code ec;
  if (std::filesystem::exists(fileName, ec) &&
      !CurrentPrompt().Confirm(Format(model_texts::kOverwriteFile, {fileName.string()}))) {
    return false;
  }
  // A temporary project file receives AssignTo copies, leaving the originals untouched; null
  // entries are skipped.
  TGjProjectFile file;
  TGjsjkDoc& doc = file.GjProject().ZGjsjk();
  for (const TGjsjkItem* record : records) {
    if (!record) continue;
    auto copy = std::make_unique<TGjsjkItem>();
    record->AssignTo(*copy);
    doc.InsertItem(std::move(copy), nullptr, nullptr);
  }
  SaveCompressedFile(fileName, file);
  return true;
}

// The whole file is loaded before the document is touched, so a read that throws leaves the
// document unchanged. An empty file adds no undo step.
std::vector<TGjsjkItem*> ImportRecords(TGjsjkDoc& doc, const std::filesystem::path& fileName) {
  TGjProjectFile file;
  LoadCompressedFile(fileName, file);
  TGjsjCollect& read = file.GjProject().ZGjsjk().Records();
  std::vector<TGjsjkItem*> added;
  if (read.Count() == 0) return added;
  doc.SaveUndo();
  // Always extracting item 0 shrinks the collection each pass, so the loop ends. Extracted items
  // that are not records are freed by their unique_ptr.
  while (read.Count() > 0) {
    std::unique_ptr<TRvPersistent> item = read.Extract(read.Items(0));
    auto* record = dynamic_cast<TGjsjkItem*>(item.get());
    if (!record) continue;
    // Ownership is released here and then rewrapped as a TDocItem for AddItem.
    item.release();
    // Results calculated in another project's setting do not hold here.
    record->OutdateResults();
    TDocItem* placed = doc.AddItem(std::unique_ptr<TDocItem>(record), LogicalPoint{}, nullptr);
    if (auto* stored = dynamic_cast<TGjsjkItem*>(placed)) added.push_back(stored);
  }
  return added;
}

}  // namespace vornak
