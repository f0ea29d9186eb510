// The record grid's choice lists.
#include "grid/record_choices.h"

#include <array>

#include "calc/calc_texts.h"
#include "grid/grid_texts.h"
#include "persist/text/text_codec.h"
#include "project/csbh_entry.h"
#include "project/djlx_entry.h"
#include "project/fxgck_entry.h"
#include "project/sys_ini_data.h"

namespace vornak {
namespace {

namespace kinds = calc_texts;

struct KindChoice {
  int lx;
  std::string_view name;
};
// The array order is the order offered, not Lx order: Column (4) comes before Beam (3). The keys
// are the Lx values.
constexpr std::array<KindChoice, 16> kKinds = {{
    {0, kinds::kKindSingleBar}, {1, kinds::kKindStirrupInput}, {4, kinds::kKindColumn},
    {3, kinds::kKindBeam},      {5, kinds::kKindWall},         {6, kinds::kKindSlab},
    {7, kinds::kKindFooting},   {8, kinds::kKindPile},         {9, kinds::kKindStair},
    {10, kinds::kKindTapered},  {11, kinds::kKindFlatBeam},    {14, kinds::kKindRingBeam},
    {15, kinds::kKindSump},     {13, kinds::kKindOther},       {12, kinds::kKindGraphicSlab},
    {2, kinds::kKindCustom},
}};

template <class List, class Key, class Name>
std::vector<GridChoice> ChoicesOf(const List& list, Key key, Name name) {
  std::vector<GridChoice> choices;
  for (int i = 0; i < list.Count(); ++i) {
    if (const auto* entry = list.Entry(i)) choices.push_back({std::to_string(key(*entry)), name(*entry)});
  }
  return choices;
}

void SetChoices(GridAdapter& adapter, std::string_view field, std::vector<GridChoice> choices) {
  // A field the adapter has no column for is ignored.
  if (std::optional<int> column = adapter.ColumnOf(field)) adapter.SetChoices(*column, std::move(choices));
}

}  // namespace

std::vector<GridChoice> SeismicChoices() {
  std::vector<GridChoice> choices;
  // The key of a seismic type is its index in kSeismicTypes.
  for (size_t i = 0; i < grid_texts::kSeismicTypes.size(); ++i) {
    choices.push_back({std::to_string(i), std::string(grid_texts::kSeismicTypes[i])});
  }
  return choices;
}

std::vector<GridChoice> KindChoices() {
  std::vector<GridChoice> choices;
  for (const KindChoice& kind : kKinds) choices.push_back({std::to_string(kind.lx), std::string(kind.name)});
  return choices;
}

std::vector<GridChoice> FloorChoices(const TSysIniData& data) {
  return ChoicesOf(data.Csbhk(), [](const TCSBHEntry& e) { return e.Csh(); }, [](const TCSBHEntry& e) { return e.Chsm(); });
}

std::vector<GridChoice> ClassChoices(const TSysIniData& data) {
  return ChoicesOf(data.Fxgck(), [](const TFXGCKEntry& e) { return e.Fxgcdh(); },
                   [](const TFXGCKEntry& e) { return e.Fxgcmc(); });
}

std::vector<GridChoice> SpliceChoices(const TSysIniData& data) {
  return ChoicesOf(data.Djlxk(), [](const TDjlxEntry& e) { return e.lx(); }, [](const TDjlxEntry& e) { return e.Name(); });
}

// Without system data, only KzLx and Lx get lists.
void SetRecordChoices(GridAdapter& adapter, const TSysIniData* data) {
  if (data) {
    SetChoices(adapter, "Csh", FloorChoices(*data));
    SetChoices(adapter, "Fxgcdh", ClassChoices(*data));
    SetChoices(adapter, "Djlx", SpliceChoices(*data));
  }
  SetChoices(adapter, "KzLx", SeismicChoices());
  SetChoices(adapter, "Lx", KindChoices());
}

std::string ShownText(const DataColumn& column, const std::string& stored, bool raw) {
  if (raw) return stored;
  // The first choice with the stored key wins. An unknown key is shown as it is.
  for (const GridChoice& choice : column.choices) {
    if (choice.key == stored) return choice.name;
  }
  return stored;
}

std::string StoredText(const DataColumn& column, const std::string& typed, bool raw) {
  if (raw) return typed;
  // An exact name match beats a case-insensitive one. Unmatched text, such as a key typed in
  // directly, is stored unchanged.
  for (const GridChoice& choice : column.choices) {
    if (choice.name == typed) return choice.key;
  }
  for (const GridChoice& choice : column.choices) {
    if (SameText(choice.name, typed)) return choice.key;
  }
  return typed;
}

}  // namespace vornak
