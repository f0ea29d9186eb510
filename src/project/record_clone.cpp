// Cloning the records of a project-tree node.
#include "project/record_clone.h"

#include "persist/object/node_item.h"
#include "persist/object/snapshot.h"
#include "persist/object/user_prompt.h"
#include "persist/text/format.h"
#include "persist/text/integer_text.h"
#include "persist/text/number_parse.h"
#include "persist/text/text_codec.h"
#include "project/current_project.h"
#include "project/gj_project.h"
#include "project/gjsjk_doc.h"
#include "project/gjsjk_item.h"
#include "project/model_texts.h"
#include "project/record_results.h"

namespace vornak {
namespace {

namespace texts = model_texts;

// What the copies take at the level of the node.
struct NewValue {
  // Each member that is set overrides that field on every copy; a member left empty keeps the
  // snapshot's value. Only one of csh or gjbh/xtgs is ever filled, depending on the level.
  std::optional<int32_t> csh;
  std::optional<std::string> gjbh;
  std::optional<int32_t> xtgs;
};

// Builds a new ownerless record from snapshot text, so the document's current records are never
// touched; the caller owns the result until AddItem takes it.
std::unique_ptr<TGjsjkItem> Restore(const std::string& snapshot) {
  auto record = std::make_unique<TGjsjkItem>();
  RestoreSnapshot(snapshot, *record);
  return record;
}

// Asks the number first, then the count, and stops at the first Cancel or refusal, so a bad number
// never reaches the count prompt. For example, a typed count of "0", "-3" or "abc" shows kBadCount
// with the raw text and returns nullopt.
std::optional<NewValue> AskNumberAndCount(const TGjsjkDoc& doc, const TGjsjkItem& source) {
  UserPrompt& prompt = CurrentPrompt();
  const std::string caption(texts::kInputCaption);
  std::optional<std::string> typed = prompt.InputText(caption, std::string(texts::kNewGjbhPrompt), source.GjBh());
  if (!typed) return std::nullopt;
  std::optional<std::string> gjbh = CheckGjbhText(*typed);
  if (!gjbh) return std::nullopt;
  std::optional<std::string> countText =
      prompt.InputText(caption, std::string(texts::kCountPrompt), IntToStr(source.Xtgs()));
  if (!countText) return std::nullopt;
  std::optional<int32_t> count = ParseInt32(TrimBlanks(*countText));
  if (!count || *count <= 0) {
    prompt.ShowError(Format(texts::kBadCount, {*countText}));
    return std::nullopt;
  }
  // The duplicate-number question comes only after both inputs passed their checks. Declining
  // returns nullopt, so nothing is cloned.
  if (doc.GjBhExists(*gjbh) && !prompt.Confirm(Format(texts::kGjbhExists, {*gjbh}))) return std::nullopt;
  NewValue value;
  value.gjbh = *gjbh;
  value.xtgs = count;
  return value;
}

// Walks the owner chain up to the first project that contains the document. It falls back to the
// current project when the document sits in none.
TGjCustomProject* ProjectOf(TGjsjkDoc& doc) {
  for (TRvPersistent* owner = doc.Owner(); owner; owner = owner->Owner()) {
    if (auto* project = dynamic_cast<TGjCustomProject*>(owner)) return project;
  }
  return GetCurrentProject();
}

}  // namespace

// Depth counts ancestors, and depth d takes the first record's index field d-1; deeper levels
// reuse the last field. For example, with fields {Csh, Fxgcdh, Gjbh}, a node with one ancestor
// gives "Csh" and one with five gives "Gjbh". The root, or a node without records, gives an empty
// field.
std::string LevelField(const TCustomNodeItem& node) {
  int depth = 0;
  for (const TCustomNodeItem* up = node.ParentNode(); up; up = up->ParentNode()) ++depth;
  if (depth == 0) return {};
  std::vector<TGjsjkItem*> found = RecordsBelow(node);
  if (found.empty()) return {};
  const std::vector<std::string> fields = found.front()->IndexFieldNames();
  return depth <= static_cast<int>(fields.size()) ? fields[static_cast<size_t>(depth - 1)] : fields.back();
}

std::optional<CloneSource> TakeCloneSource(const TCustomNodeItem& node) {
  CloneSource source{.field = LevelField(node), .snapshots = {}};
  // The empty field covers both the root and the recordless node. The snapshots are taken now, so
  // later edits to the document do not change the source.
  if (source.field.empty()) return std::nullopt;
  for (TGjsjkItem* record : RecordsBelow(node)) source.snapshots.push_back(TakeSnapshot(*record));
  if (source.snapshots.empty()) return std::nullopt;
  return source;
}

// Null table entries are skipped. preset is the position among the kept floors of the entry equal
// to current: it stays 0 when none matches, and the last match wins on duplicates. The chosen
// index is range-checked before use.
std::optional<int32_t> ChooseFloor(const TGjCustomProject* project, int32_t current) {
  std::vector<std::string> choices;
  std::vector<int32_t> floors;
  int preset = 0;
  if (project) {
    const TCsbhk& table = project->SysData().Csbhk();
    for (int i = 0; i < table.Count(); ++i) {
      const TCSBHEntry* floor = table.Entry(i);
      if (!floor) continue;
      if (floor->Csh() == current) preset = static_cast<int>(floors.size());
      floors.push_back(floor->Csh());
      choices.push_back(IntToStr(floor->Csh()) + " " + floor->Chsm());
    }
  }
  if (floors.empty()) return std::nullopt;
  std::optional<int> chosen = CurrentPrompt().Choose(std::string(texts::kChooseFloorCaption), choices, preset);
  if (!chosen || *chosen < 0 || *chosen >= static_cast<int>(floors.size())) return std::nullopt;
  return floors[static_cast<size_t>(*chosen)];
}

std::optional<std::string> CheckGjbhText(const std::string& text) {
  // Blanks are trimmed before both checks, so "  " counts as empty; the comma check comes first.
  std::string gjbh(TrimBlanks(text));
  if (gjbh.find(',') != std::string::npos) {
    CurrentPrompt().ShowError(Format(texts::kCommaInGjbh, {gjbh}));
    return std::nullopt;
  }
  if (gjbh.empty()) {
    CurrentPrompt().ShowError(std::string(texts::kEmptyGjbh));
    return std::nullopt;
  }
  return gjbh;
}

std::vector<TGjsjkItem*> CloneRecords(TGjsjkDoc& doc, const CloneSource& source, TGjCustomProject* project) {
  if (source.snapshots.empty()) return {};
  // The first record is restored only to supply the prompts' defaults (its Csh, Gjbh and Xtgs).
  const std::unique_ptr<TGjsjkItem> first = Restore(source.snapshots.front());
  std::optional<NewValue> value;
  // The class level is refused before any prompt is shown.
  if (SameText(source.field, "Fxgcdh")) {
    CurrentPrompt().ShowError(std::string(texts::kCannotCloneClass));
    return {};
  }
  if (SameText(source.field, "Csh")) {
    // If the floor choice is cancelled, value stays empty and the function returns without
    // changes.
    if (std::optional<int32_t> csh = ChooseFloor(project ? project : ProjectOf(doc), first->Csh())) {
      value = NewValue{};
      value->csh = csh;
    }
  } else if (SameText(source.field, "Gjbh")) {
    value = AskNumberAndCount(doc, *first);
  } else {
    // Other levels ask nothing: an empty NewValue makes the copies keep every value.
    value = NewValue{};
  }
  if (!value) return {};
  // The undo snapshot is taken only once the question is answered, so a cancel leaves no undo
  // step, and one undo removes every copy.
  doc.SaveUndo();
  std::vector<TGjsjkItem*> added;
  for (const std::string& snapshot : source.snapshots) {
    std::unique_ptr<TGjsjkItem> copy = Restore(snapshot);
    if (value->csh) copy->SetCsh(*value->csh);
    if (value->gjbh) copy->SetGjBh(*value->gjbh);
    if (value->xtgs) copy->SetXtgs(*value->xtgs);
    copy->OutdateResults();
    TDocItem* placed = doc.AddItem(std::move(copy), LogicalPoint{}, nullptr);
    // Only placed items that are records are reported back.
    if (auto* record = dynamic_cast<TGjsjkItem*>(placed)) added.push_back(record);
  }
  return added;
}

}  // namespace vornak
