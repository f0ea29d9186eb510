// Checking and storing the coordinate-system dialog's values.
#include "drawing/figures/coord_system_form.h"

#include <cmath>
#include <map>

#include "drawing/figures/figure_texts.h"
#include "persist/text/format.h"
#include "persist/text/float_text.h"
#include "persist/text/number_parse.h"
#include "persist/text/text_codec.h"

namespace vornak {
namespace {

// Builds one row per list item, in list order: the caption, the gap turned back into text with
// FloatToStr, and McWz as the display place. An empty list gives no rows.
std::vector<AxisRow> RowsOf(const TTxCollectDefZz& list) {
  std::vector<AxisRow> rows;
  for (int i = 0; i < list.Count(); ++i) {
    rows.push_back({list.Item(i).Caption(), FloatToStr(list.Item(i).Gap()), list.Item(i).McWz()});
  }
  return rows;
}

// A parse failure, NaN or an infinity all give nothing. This keeps the gap sums and the stored
// rotation finite.
std::optional<Extended> Number(const std::string& text) {
  std::optional<Extended> v = ParseExtended(text);
  return v && std::isfinite(*v) ? v : std::nullopt;
}

// The lists of one direction: rectangular horizontal {SHZ, XHZ} and
// vertical {ZVZ, YVZ}; arc radial {JXZ} and arcs {WXZ}.
std::vector<std::vector<size_t>> Directions(int32_t kind) {
  // Any kind other than 1, including an unexpected value, is checked as rectangular with the
  // four-list pairing.
  if (kind == 1) return {{0}, {1}};
  return {{0, 1}, {2, 3}};
}

// Each list's positions start again at 0 and grow by each row's gap. Names are matched after
// trimming and upper-casing, and the first position seen for a name is kept. Example: list 0 has A
// gap 0 and B gap 5, so B is at 5. If list 1 has A gap 0 and B gap 6, its B lands at 6 and the
// form is refused. A name repeated inside one list is checked the same way.
std::optional<std::string> CheckDirection(const CoordSystemForm& form, const std::vector<size_t>& lists) {
  std::map<std::string, Extended> placed;  // upper-cased name -> position
  for (size_t list : lists) {
    Extended at = 0;
    for (const AxisRow& row : form.lists[list]) {
      std::optional<Extended> gap = Number(row.gap);
      if (!gap) return Format(figure_texts::kGapNotANumber, {row.name});
      at += *gap;
      std::string key = UpperCaseAscii(TrimBlanks(row.name));
      auto [it, fresh] = placed.emplace(key, at);
      // The tolerance is relative, with a floor of 1. At position 1000, up to 0.001 apart counts
      // as the same place; below 1 in magnitude, the limit is 1e-6.
      if (!fresh && std::fabs(it->second - at) > 1e-6L * std::max<Extended>(1, std::fabs(at))) {
        return Format(figure_texts::kSameAxisNameApart, {row.name});
      }
    }
  }
  return std::nullopt;
}

// The parsed gap is dereferenced, so every row's gap must parse. StoreCoordSystemForm runs
// CheckCoordSystemForm first. The display place is forced into 0..3.
void StoreRows(const std::vector<AxisRow>& rows, TTxCollectDefZz& list) {
  list.Clear();
  for (const AxisRow& row : rows) {
    list.Append(std::string(TrimBlanks(row.name)), *Number(row.gap), std::clamp(row.place, 0, 3));
  }
}

// The next name after `last`: a number counts on, a single letter goes on
// in the alphabet; anything else gives the default name.
std::string NextName(const std::string& last, int step) {
  // A non-negative whole number counts on by step, so "3" with step 2 gives "5". A negative number
  // or other text falls through to the letter test.
  if (std::optional<int32_t> n = ParseInt32(last); n && *n >= 0) return std::to_string(*n + step);
  if (last.size() == 1 && std::isalpha(static_cast<unsigned char>(last[0]))) {
    int base = std::isupper(static_cast<unsigned char>(last[0])) ? 'A' : 'a';
    // The letter keeps its case. "C" with step 2 gives index 4, which is "E". An index of 26 or
    // more, past Z or z, gets the default name.
    int index = last[0] - base + step;
    if (index < 26) return std::string(1, static_cast<char>(base + index));
  }
  return figure_texts::kAxisItemCaption;
}

}  // namespace

// Lists are copied up to the smaller of the system's list count and the form's four. Form lists
// beyond that stay empty.
CoordSystemForm ReadCoordSystemForm(const TTxFoundZbx& system) {
  CoordSystemForm form;
  form.name = system.Caption();
  form.rotation = FloatToStr(system.Xzjd());
  form.kind = system.Lx();
  std::vector<TTxCollectDefZz*> lists = system.ZZDef().Lists();
  for (size_t i = 0; i < lists.size() && i < form.lists.size(); ++i) form.lists[i] = RowsOf(*lists[i]);
  return form;
}

// The checks run in order: name, rotation, row counts, then directions. Only the first failure is
// returned. The name matches the default caption only exactly, after trimming.
std::optional<std::string> CheckCoordSystemForm(const CoordSystemForm& form) {
  if (TrimBlanks(form.name).empty() || TrimBlanks(form.name) == figure_texts::kCoordSystemCaption) {
    return std::string(figure_texts::kSystemNeedsName);
  }
  // An empty rotation is allowed; it is stored as 0.
  if (!TrimBlanks(form.rotation).empty() && !Number(form.rotation)) {
    return std::string(figure_texts::kRotationNotANumber);
  }
  // Only the lists that belong to the form's kind are counted.
  for (size_t i = 0; i < form.ListCount(); ++i) {
    if (form.lists[i].size() > static_cast<size_t>(TTxFoundZbx::kMaxAxesPerList)) {
      return Format(figure_texts::kTooManyAxes, {TTxFoundZbx::kMaxAxesPerList});
    }
  }
  for (const std::vector<size_t>& direction : Directions(form.kind)) {
    if (std::optional<std::string> error = CheckDirection(form, direction)) return error;
  }
  return std::nullopt;
}

std::optional<std::string> StoreCoordSystemForm(const CoordSystemForm& form, TTxFoundZbx& system) {
  // Checking comes before Changing, so a refused form leaves the system untouched and sends no
  // notification.
  if (std::optional<std::string> error = CheckCoordSystemForm(form)) return error;
  system.Changing();
  {
    LockScope quiet(system);
    // Any kind other than 1 is stored as 0, rectangular.
    system.SetLx(form.kind == 1 ? 1 : 0);
    system.SetXzjd(TrimBlanks(form.rotation).empty() ? 0 : *Number(form.rotation));
    std::vector<TTxCollectDefZz*> lists = system.ZZDef().Lists();
    for (size_t i = 0; i < lists.size(); ++i) StoreRows(form.lists[i], *lists[i]);
  }
  // The caption is set only after the locked block has ended, just before Changed.
  system.SetCaption(std::string(TrimBlanks(form.name)));
  system.Changed();
  return std::nullopt;
}

bool IsCompleteCoordSystem(const TTxFoundZbx& system) {
  // An arc definition takes precedence. Without it, a missing rectangular definition makes the
  // system incomplete.
  if (const TTxDefHZbx* arc = system.ArcDefinition()) return arc->JXZ().Count() >= 2 && arc->WXZ().Count() >= 2;
  const TTxDefZjZbx* rect = system.Rectangular();
  return rect && (rect->SHZ().Count() >= 2 || rect->XHZ().Count() >= 2) &&
         (rect->ZVZ().Count() >= 2 || rect->YVZ().Count() >= 2);
}

std::optional<std::string> AppendEqualRows(std::vector<AxisRow>& rows, const std::string& gap,
                                           const std::string& count, int32_t place) {
  std::optional<Extended> spacing = Number(gap);
  // The gap message gets an empty name because these rows have no name yet.
  if (!spacing) return Format(figure_texts::kGapNotANumber, {std::string()});
  std::optional<int32_t> n = ParseInt32(std::string(TrimBlanks(count)));
  if (!n || *n < 1) return std::string(figure_texts::kCountNotANumber);
  // The limit is tested before any row is added, so on any error the rows are unchanged.
  if (rows.size() + static_cast<size_t>(*n) > static_cast<size_t>(TTxFoundZbx::kMaxAxesPerList)) {
    return Format(figure_texts::kTooManyAxes, {TTxFoundZbx::kMaxAxesPerList});
  }
  // An empty grid names on from "0", so three new rows are 1, 2 and 3. A grid ending in "B" with
  // count 3 gets C, D and E.
  std::string last = rows.empty() ? "0" : std::string(TrimBlanks(rows.back().name));
  for (int32_t i = 1; i <= *n; ++i) rows.push_back({NextName(last, i), FloatToStr(*spacing), place});
  return std::nullopt;
}

}  // namespace vornak
