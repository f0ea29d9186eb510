// Editing the project tree's captions.
#include "project/gjsjk_nodes.h"

#include <optional>

#include "persist/text/format.h"
#include "persist/text/number_parse.h"
#include "persist/text/text_codec.h"
#include "persist/object/user_prompt.h"
#include "project/current_project.h"
#include "project/gj_project.h"
#include "project/gjsjk_doc.h"
#include "project/gjsjk_item.h"
#include "project/model_texts.h"
#include "project/record_clone.h"
#include "project/record_results.h"
#include "project/text_split.h"

namespace vornak {

namespace {

// The values of a renaming that differ from the caption (or always count).
struct CountedValues {
  // Each value is set only when a pair of that name reads as an integer. Xtgs, Bhchd and Djlx must
  // also differ from the caption's part; KzLx and Djcd count whenever they parse.
  std::optional<int32_t> Xtgs, Bhchd, Djlx, KzLx, Djcd;
};

// pairs: name "=" value {"," name "=" value}; old: the caption's parts.
CountedValues ParsePairs(std::string_view pairs, const std::vector<std::string>& old) {
  // Trimmed comma part i of the old caption, or empty when the caption has fewer parts. Xtgs is
  // compared with part 1, Bhchd with part 2 and Djlx with part 3.
  auto oldPart = [&](size_t i) { return i < old.size() ? std::string(TrimBlanks(old[i])) : ""; };
  CountedValues counted;
  for (const std::string& pair : SplitAt(pairs, ',')) {
    size_t eq = pair.find('=');
    // A pair without "=" is skipped.
    if (eq == std::string::npos) continue;
    std::string_view name = TrimBlanks(std::string_view(pair).substr(0, eq));
    std::string value(TrimBlanks(std::string_view(pair).substr(eq + 1)));
    bool dropsBracket = name == model_texts::kPairBhchd || name == model_texts::kPairDjlx;
    // For cover and splice, the text from "[" on is dropped, so "25[x]" reads as 25.
    if (dropsBracket) value = std::string(TrimBlanks(value.substr(0, value.find('['))));
    std::optional<int32_t> number = ParseInt32(value);
    // Empty or non-integer values leave their field unset, so the records keep it.
    if (value.empty() || !number) continue;
    // With old parts {"KZ1","2","25","0"}, the pair kPairXtgs "=2" equals part 1 and leaves Xtgs
    // unset. "=3" sets it to 3.
    if (name == model_texts::kPairXtgs && value != oldPart(1)) counted.Xtgs = number;
    else if (name == model_texts::kPairBhchd && value != oldPart(2)) counted.Bhchd = number;
    else if (name == model_texts::kPairDjlx && value != oldPart(3)) counted.Djlx = number;
    else if (name == model_texts::kPairKzLx) counted.KzLx = number;
    else if (name == model_texts::kPairDjcd) counted.Djcd = number;
  }
  return counted;
}

// Asks the node's document when it is a TGjsjkDoc, else the record's project database. Returns
// false when neither exists.
bool GjBhInDatabase(TGjsjkNode& node, const TGjsjkItem& record, const std::string& gjbh) {
  if (auto* doc = dynamic_cast<TGjsjkDoc*>(node.GetDocument())) return doc->GjBhExists(gjbh);
  if (TGjCustomProject* project = record.Project()) return project->ZGjsjk().GjBhExists(gjbh);
  return false;
}

}  // namespace

// Built once on first call and registers the class with TNodeDocItem as parent. The three
// registrations below follow the same pattern under TGjsjkNode.
const ClassInfo& TGjsjkNode::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TGjsjkNode, TNodeDocItem>("TGjsjkNode");
  return info;
}

const ClassInfo& TNodeGjsjkSrsm::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TNodeGjsjkSrsm, TGjsjkNode>("TNodeGjsjkSrsm");
  return info;
}

const ClassInfo& TNodeGjsjkGjbh::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TNodeGjsjkGjbh, TGjsjkNode>("TNodeGjsjkGjbh");
  return info;
}

const ClassInfo& TNodeGjsjkTable::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TNodeGjsjkTable, TGjsjkNode>("TNodeGjsjkTable");
  return info;
}

// The first record that has a project wins. Otherwise the owner chain from the document is walked
// upward for a TGjCustomProject.
TGjCustomProject* TNodeGjsjkTable::FindProject() const {
  for (TGjsjkItem* record : Records()) {
    if (TGjCustomProject* project = record->Project()) return project;
  }
  for (TRvPersistent* p = GetDocument(); p; p = p->Owner()) {
    if (auto* project = dynamic_cast<TGjCustomProject*>(p)) return project;
  }
  return nullptr;
}

bool TNodeGjsjkTable::EditCaption(const std::string& edited) {
  std::string text(TrimBlanks(edited));
  TGjCustomProject* project = FindProject();
  // Refusing leaves the tree showing the old caption, and nothing in the tables changes.
  if (text.empty() || !project) return false;
  // Any field other than "Csh" is treated as a class code.
  if (SameText(field_, "Csh")) {
    TCSBHEntry* floor = project->SysData().Csbhk().FindFloor(code_);
    if (!floor) return false;
    floor->SetChsm(text);
  } else {
    TFXGCKEntry* klass = project->SysData().Fxgck().FindClass(code_);
    if (!klass) return false;
    klass->SetFxgcmc(text);
  }
  // The node's description changes only after the table entry was found and renamed.
  SetDescription(text);
  return true;
}

std::vector<TGjsjkItem*> TGjsjkNode::Records() const { return RecordsBelow(*this); }

bool TNodeGjsjkSrsm::EditCaption(const std::string& text) {
  // The text is stored untrimmed on every record, and this edit is always accepted.
  for (TGjsjkItem* record : Records()) record->SetSrsm(text);
  SetCaption(text);
  return true;
}

bool TNodeGjsjkGjbh::EditCaption(const std::string& edited) {
  std::string text(TrimBlanks(edited));
  // Part 0 of the current caption is the current component number; the later parts feed
  // ParsePairs' comparisons.
  std::vector<std::string> old = SplitAt(Caption(), ',');
  size_t paren = text.find('(');
  // The number is the trimmed text before "(", or the whole text when there is no "(".
  std::string gjbh(TrimBlanks(std::string_view(text).substr(0, paren)));
  bool gjbhChanged = gjbh != old[0];
  // A number with "," would read back as a number and its counts.
  if (gjbhChanged && !CheckGjbhText(gjbh)) return false;
  CountedValues counted;
  // Takes the text between "(" and the final character, which is dropped as the closing ")":
  // "KZ2(a=1)" gives "a=1".
  if (paren != std::string::npos && text.size() > paren + 1) {
    counted = ParsePairs(std::string_view(text).substr(paren + 1, text.size() - paren - 2), old);
  }
  std::vector<TGjsjkItem*> records = Records();
  // With no records below, nothing is applied.
  if (records.empty()) return false;
  // The question is asked only for a changed number already in the database. Cancel returns before
  // any record changes.
  if (gjbhChanged && GjBhInDatabase(*this, *records.front(), gjbh) &&
      !CurrentPrompt().Confirm(Format(model_texts::kGjbhExists, {gjbh}))) {
    return false;
  }
  // Every record gets the same changes. Each setter reports an input change, outdating that
  // record's results.
  for (TGjsjkItem* record : records) {
    if (gjbhChanged) record->SetGjBh(gjbh);
    if (counted.Xtgs) record->SetXtgs(*counted.Xtgs);
    if (counted.Bhchd) record->SetBhchd(*counted.Bhchd);
    if (counted.Djlx) record->SetDjlx(*counted.Djlx);
    if (counted.KzLx) record->SetKzLx(*counted.KzLx);
    if (counted.Djcd) record->SetDjcd(*counted.Djcd);
  }
  std::string key;
  std::string description;
  // The caption is rebuilt from the first record, so it shows what the setters kept; for example,
  // a Djcd outside 0..50 is ignored there.
  records.front()->GetFieldText("Gjbh", key, description);
  SetCaption(key);
  // With a parenthesised part the full description is shown, otherwise just the component number.
  SetDescription(paren != std::string::npos ? description : records.front()->GjBh());
  return true;
}

}  // namespace vornak
