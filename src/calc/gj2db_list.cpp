// Summary tables and their totals.
#include "calc/gj2db_list.h"

#include <algorithm>
#include <map>

#include "calc/result_texts.h"
#include "persist/text/format_float.h"
#include "persist/text/number_parse.h"
#include "persist/text/text_codec.h"
#include "project/lines_snapshot.h"

namespace vornak {

namespace {

namespace t = result_texts;

// A line's name and value ("C25=1.5").
std::pair<std::string_view, std::string_view> SplitLine(std::string_view line) {
  const size_t eq = line.find('=');
  if (eq == std::string_view::npos) return {line, {}};
  return {line.substr(0, eq), line.substr(eq + 1)};
}

std::string SumText(Extended sum) { return FormatFloat("0.####", sum); }

}  // namespace

const ClassInfo& TGj2DbEntry::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TGj2DbEntry, TDocItem>(
      "TGj2DbEntry", {Property::Object<TGj2DbEntry>(
                         "Data", [](const TGj2DbEntry& e) { return &e.Data(); },
                         [](TGj2DbEntry& e, TRvStringList* value) { e.SetData(value); })});
  return info;
}

TGj2DbEntry::TGj2DbEntry(TRvPersistent* owner) : TDocItem(owner) {}

void TGj2DbEntry::SetData(const TRvStringList* value) { Data_.SetLines(value ? value->Lines() : std::vector<std::string>{}); }

std::string TGj2DbEntry::GetCaption() const {
  return Data_.Count() > 0 ? std::string(SplitLine(Data_.Strings(0)).second) : std::string();
}

void TGj2DbEntry::AssignTo(TPersistent& dest) const {
  auto* target = dynamic_cast<TGj2DbEntry*>(&dest);
  if (!target) return TDocItem::AssignTo(dest);
  TDocItem::AssignTo(dest);
  target->Data_.SetLines(Data_.Lines());
}

void TGj2DbEntry::WriteData(ValueWriter& writer) const {
  TDocItem::WriteData(writer);
  WriteSnapshotLines(writer, Data_.Lines());
}

void TGj2DbEntry::ReadData(ValueReader& reader) {
  TDocItem::ReadData(reader);
  Data_.SetLines(ReadSnapshotLines(reader));
}

const ClassInfo& TGj2DbList::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TGj2DbList, TDataList>("TGj2DbList");
  return info;
}

TGj2DbList::TGj2DbList(TRvPersistent* owner) : TDataList(owner) { SetItemClass(TGj2DbEntry::StaticClassInfo()); }

void TGj2DbList::AddRow(const std::vector<std::string>& lines) {
  auto row = std::make_unique<TGj2DbEntry>(this);
  row->Data().SetLines(lines);
  Add(std::move(row));
}

void TGj2DbList::Clear() {
  TDataList::Clear();
  columns_.clear();
}

void TGj2DbList::Finish() {
  columns_.clear();
  if (Count() == 0 || !Row(0) || Row(0)->Data().Count() == 0) return;
  // The value columns in the system's text order, then the totals.
  std::vector<std::string> names;
  for (int i = 0; i < Count(); ++i) {
    const auto& lines = Row(i)->Data().Lines();
    for (size_t j = 1; j < lines.size(); ++j) names.emplace_back(SplitLine(lines[j]).first);
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
  names.erase(std::unique(names.begin(), names.end(),
                          [](const std::string& a, const std::string& b) { return CompareText(a, b) == 0; }),
              names.end());
  const std::string levelName(SplitLine(Row(0)->Data().Strings(0)).first);
  columns_.push_back(levelName);
  columns_.insert(columns_.end(), names.begin(), names.end());
  columns_.emplace_back(t::kTotal);

  std::map<std::string, Extended> columnSums;
  for (int i = 0; i < Count(); ++i) {
    TRvStringList& data = Row(i)->Data();
    Extended rowSum = 0;
    for (int j = 1; j < data.Count(); ++j) {
      const auto [name, value] = SplitLine(data.Strings(j));
      if (const auto number = ParseExtended(value)) {
        rowSum += *number;
        columnSums[std::string(name)] += *number;
      }
    }
    if (rowSum > 0) {
      data.Add(std::string(t::kTotal) + "=" + SumText(rowSum));
      columnSums[std::string(t::kTotal)] += rowSum;
    }
  }
  std::vector<std::string> totals{levelName + "=" + std::string(t::kTotal)};
  for (size_t c = 1; c < columns_.size(); ++c) {
    const auto sum = columnSums.find(columns_[c]);
    if (sum != columnSums.end() && sum->second > 0) totals.push_back(columns_[c] + "=" + SumText(sum->second));
  }
  AddRow(totals);
}

}  // namespace vornak
