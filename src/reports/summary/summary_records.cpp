// Record copies for a summary's target.
#include "reports/summary/summary_records.h"

#include <algorithm>

#include "calc/gjsj_element.h"
#include "persist/object/loading.h"
#include "persist/text/number_parse.h"
#include "project/gj_project.h"
#include "project/gjsjk_item.h"

namespace vornak {

namespace {

// Only spaces are trimmed; empty or all-space text returns empty.
std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  // Example: "  5 " gives "5".
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A floor number written in decimal ("5", "-1"), within the floor codes.
std::optional<int32_t> FloorNumber(std::string_view text) {
  text = Trimmed(text);
  // One leading "-" is allowed. The rest must be 1 to 9 decimal digits, so "", "+5", "5a" and
  // "--1" fail before parsing, and 9 digits always fit int32.
  const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
  if (digits.empty() || digits.size() > 9 || !std::all_of(digits.begin(), digits.end(), [](char c) {
        return c >= '0' && c <= '9';
      }))
    return std::nullopt;
  const std::optional<int32_t> number = ParseInt32(text);
  // The parsed number must also lie within kMinKeyCode..kMaxKeyCode.
  if (!number || *number < kMinKeyCode || *number > kMaxKeyCode) return std::nullopt;
  return number;
}

// Whether every result of the element divides by n exactly.
bool DividesBy(const TCustomGjsjElement& element, int32_t n) {
  const TGjylbList& rows = element.Gjylb();
  for (int i = 0; i < rows.Count(); ++i) {
    const TGjylbEntry* row = rows.Row(i);
    // Null rows are skipped. Gsxs must be positive, and Gsxs, Gs and DjGs must each divide by n.
    // With n=3, Gsxs 6, Gs 12 and DjGs 0 pass, while Gsxs 4 fails.
    if (row && (row->Gsxs() <= 0 || row->Gsxs() % n || row->Gs() % n || row->DjGs() % n)) return false;
  }
  const TDjtjbList& joints = element.Djtjb();
  for (int i = 0; i < joints.Count(); ++i) {
    const TDjtjbEntry* joint = joints.Entry(i);
    if (joint && joint->Gs() % n) return false;
  }
  return true;
}

// The element's results as the share of one of n floors, the rows moved to
// floor csh (described as chsm).
void TakeShare(TCustomGjsjElement& element, int32_t n, int32_t csh, const std::string& chsm) {
  TGjylbList& rows = element.Gjylb();
  for (int i = 0; i < rows.Count(); ++i) {
    TGjylbEntry* row = rows.Row(i);
    if (!row) continue;
    // Every row is moved to the target floor and its description.
    row->SetCsh(csh);
    row->SetChSm(chsm);
    row->SetGsxs(row->Gsxs() / n);  // scales the counts and weights by 1/n
  }
  rows.ReindexRows();
  TGjtjbList& bars = element.Gjtjb();
  for (int i = 0; i < bars.Count(); ++i) {
    if (TGjtjbEntry* e = bars.Entry(i)) {
      // DividesBy does not check the bar statistics; their length and weights are simply divided
      // by n.
      e->SetCd(e->Cd() / n);
      e->SetZL(e->ZL() / n);
      e->SetShZL(e->ShZL() / n);
    }
  }
  TDjtjbList& joints = element.Djtjb();
  for (int i = 0; i < joints.Count(); ++i) {
    if (TDjtjbEntry* e = joints.Entry(i)) {
      e->SetGs(e->Gs() / n);
      e->SetZL(e->ZL() / n);
    }
  }
  TGjTdebList& quota = element.GjTdeb();
  for (int i = 0; i < quota.Count(); ++i)
    if (TGjTdeEntry* e = quota.Entry(i)) e->SetZL(e->ZL() / n);
}

std::unique_ptr<TGjsjkItem> CopyOf(const TGjsjkItem& record) {
  auto copy = std::make_unique<TGjsjkItem>();
  // The copy is a new default item that the record assigns itself into.
  record.AssignTo(*copy);
  return copy;
}

// One copy per listed floor, each with its share, or none when the record's
// results do not divide.
std::vector<std::unique_ptr<TGjsjkItem>> SplitCopies(const TGjCustomProject& from, const TGjsjkItem& record,
                                                     const std::vector<int32_t>& floors) {
  const auto n = static_cast<int32_t>(floors.size());
  const auto* element = dynamic_cast<const TCustomGjsjElement*>(&record.ZElement());
  // An element that is not a TCustomGjsjElement skips the check, and its copies get only the new
  // floor. An empty result makes the caller copy the record once.
  if (element && !DividesBy(*element, n)) return {};
  std::vector<std::unique_ptr<TGjsjkItem>> copies;
  for (int32_t floor : floors) {
    std::unique_ptr<TGjsjkItem> copy = CopyOf(record);
    {
      LoadingScope keepResults;  // moving the copy is no change of its input
      // The scope closes before TakeShare, so only the floor change is made under it.
      copy->SetCsh(floor);
    }
    if (auto* share = dynamic_cast<TCustomGjsjElement*>(&copy->ZElement())) {
      // The floor description comes from the source's floor table; an unknown floor gives an empty
      // text.
      const TCSBHEntry* entry = from.SysData().Csbhk().FindFloor(floor);
      TakeShare(*share, n, floor, entry ? entry->Chsm() : std::string());
    }
    copies.push_back(std::move(copy));
  }
  return copies;
}

}  // namespace

std::optional<std::vector<int32_t>> ListedFloors(const std::string& tag, int32_t n) {
  // n below 1 lists nothing, so a floor with Xtcs 0 never splits.
  if (n < 1) return std::nullopt;
  std::vector<int32_t> floors;
  size_t start = 0;
  while (true) {
    // With no further comma, the last piece runs to the end. "3,4,5" with n=3 gives {3,4,5}.
    // "3,,5" fails on the empty piece, and "3,4" with n=3 fails the count.
    const size_t comma = std::min(tag.find(',', start), tag.size());
    const std::optional<int32_t> floor = FloorNumber(std::string_view(tag).substr(start, comma - start));
    if (!floor) return std::nullopt;
    floors.push_back(*floor);
    if (comma == tag.size()) break;
    start = comma + 1;
  }
  if (static_cast<int32_t>(floors.size()) != n) return std::nullopt;
  return floors;
}

RecordCopies SummaryRecordCopies(const TGjCustomProject& from, const TGjCustomProject* target) {
  RecordCopies copies;
  const TFxgck& classes = from.SysData().Fxgck();
  for (int i = 0; i < classes.Count(); ++i) {
    const TFXGCKEntry* entry = classes.Entry(i);
    // With a target, classes whose code it already has are skipped; with null, every class is
    // copied.
    if (!entry || (target && target->SysData().Fxgck().FindClass(entry->Fxgcdh()))) continue;
    auto copy = std::make_unique<TFXGCKEntry>();
    entry->AssignTo(*copy);
    copies.classes.push_back(std::move(copy));
  }
  const TGjsjCollect& records = from.ZGjsjk().Records();
  for (int i = 0; i < records.Count(); ++i) {
    const TGjsjkItem* record = records.Record(i);
    if (!record) continue;
    const TCSBHEntry* floor = from.SysData().Csbhk().FindFloor(record->Csh());
    std::optional<std::vector<int32_t>> listed =
        floor ? ListedFloors(floor->Tag(), floor->Xtcs()) : std::nullopt;
    std::vector<std::unique_ptr<TGjsjkItem>> split;
    if (listed) split = SplitCopies(from, *record, *listed);
    // An empty split (results not dividing) becomes one unchanged copy.
    if (split.empty()) split.push_back(CopyOf(*record));
    for (auto& copy : split) copies.records.push_back(std::move(copy));
  }
  return copies;
}

void AddRecordCopies(TGjCustomProject& target, RecordCopies copies) {
  for (auto& entry : copies.classes) {
    // Codes are checked against the target again when added, so a class gathered from two sources
    // is added once, the first one.
    if (!target.SysData().Fxgck().FindClass(entry->Fxgcdh())) target.SysData().Fxgck().Add(std::move(entry));
  }
  TGjsjkDoc& doc = target.ZGjsjk();
  // Records are inserted in gathered order, with both extra InsertItem arguments null.
  for (auto& record : copies.records) doc.InsertItem(std::move(record), nullptr, nullptr);
}

}  // namespace vornak
