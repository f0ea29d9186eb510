// The flat-method annotation parser: annotations and the records they give.
#include <gtest/gtest.h>

#include <string>

#include "calc/flat_beam_annotation.h"
#include "persist/text/float_text.h"

namespace vornak {
namespace {

// Bar data with every part that is set (-1 is unset).
std::string BarText(const BarSpec& bar) {
  // Each part is written only when set, in the order count, grade letter, diameter, "@" spacing,
  // "#" Fbc and "$" Mgcd. A grade with no letter adds nothing.
  std::string text;
  if (bar.Gs != -1) text += std::to_string(bar.Gs);
  if (char letter = GradeLetter(bar.Gh)) text += letter;
  if (bar.Zj != -1) text += FloatToStr(bar.Zj);
  if (bar.Jj != -1) text += "@" + FloatToStr(bar.Jj);
  if (bar.Fbc != -1) text += "#" + FloatToStr(bar.Fbc);
  if (bar.Mgcd != -1) text += "$" + FloatToStr(bar.Mgcd);
  return text;
}

// Rows are joined with "|" and the bars inside a row with "+". A bar's remaining count is shown
// only where it differs from Gs. An empty list gives "", so lists that were never filled leave no
// trace in the description.
std::string Rows(const char* name, const FlatBeamRows& rows) {
  if (rows.empty()) return "";
  std::string text = std::string(" ") + name + "[";
  for (size_t r = 0; r < rows.size(); ++r) {
    if (r > 0) text += "|";
    for (size_t e = 0; e < rows[r].size(); ++e) {
      if (e > 0) text += "+";
      text += BarText(rows[r][e].bar);
      if (rows[r][e].remaining != rows[r][e].bar.Gs) text += "(remaining " + std::to_string(rows[r][e].remaining) + ")";
    }
  }
  return text + "]";
}

// The set parts of a record, in a fixed order.
std::string Describe(const FlatBeamRecord& r) {
  std::string text;
  const auto number = [&text](const char* name, int32_t value) {
    if (value != 0) text += std::string(" ") + name + "=" + std::to_string(value);
  };
  number("B", r.B);
  number("H", r.H);
  number("H2", r.H2);
  text += Rows("top", r.topBars) + Rows("erect", r.erectionBars) + Rows("bottom", r.bottomBars) +
          Rows("side", r.sideBars) + Rows("left", r.leftSupportBars) + Rows("right", r.rightSupportBars);
  const BarSpec empty = EmptyFlatBeamSpec();
  const auto field = [&](const char* name, const BarSpec& bar) {
    if (BarText(bar) != BarText(empty)) text += std::string(" ") + name + "=" + BarText(bar);
  };
  field("z1", r.zone1);
  field("z2", r.zone2);
  number("Lf11", r.Lf11);
  number("Lf12", r.Lf12);
  number("Lf21", r.Lf21);
  number("Lf22", r.Lf22);
  number("Lf31", r.Lf31);
  number("Lf32", r.Lf32);
  number("Lf41", r.Lf41);
  number("Lf42", r.Lf42);
  return text.empty() ? text : text.substr(1);
}

// Every case parses at target 0 into a fresh state, so only the common record may change.
TEST(FlatBeamAnnotation, FieldsParseToTheCommonRecord) {
  const struct {
    int32_t field;
    const char* text;
    const char* record;
  } cases[] = {
      // Sections; "x", "X" and "×" between numbers read as "*".
      {kFieldSectionAndBars, "300*700", "B=300 H=700"},
      {kFieldSectionAndBars, "300x600", "B=300 H=600"},
      {kFieldSectionAndBars, "300 X 600", "B=300 H=600"},
      {kFieldSectionAndBars, "300×600", "B=300 H=600"},
      {kFieldSectionAndBars, "300*700/500", "B=300 H=700 H2=500"},
      // Side bars: "G" anchored 15d, "N" as bottom bars, "*" without prefix.
      {kFieldSectionAndBars, "G4C12", "side[4C12$15]"},
      {kFieldSectionAndBars, "G4C12$20", "side[4C12$20]"},
      {kFieldSectionAndBars, "N4C16", "side[4C16]"},
      {kFieldSectionAndBars, "*4C12", "side[4C12]"},
      // Bar data after the section acts as at the start.
      {kFieldSectionAndBars, "300*700 G4C12", "B=300 H=700 side[4C12$15]"},
      {kFieldSectionAndBars, "300*700 2C25", "B=300 H=700 top[2C25]"},
      {kFieldSectionAndBars, "KL 300", "B=300"},
      // Stirrups: zones, legs, the section after them.
      {kFieldStirrups, "A8@100/200(2)", "z1=A8@100#2 z2=A8@200#2"},
      {kFieldStirrups, "A8@100/A8@200(4)", "z1=A8@100#4 z2=A8@200#4"},
      {kFieldStirrups, "A10@100(2) 300*700", "B=300 H=700 z1=A10@100#2"},
      {kFieldStirrups, "A10@100 300*700", "B=300 H=700 z1=A10@100"},
      {kFieldStirrups, "300*700", "B=300 H=700"},
      {kFieldStirrups, "13A10@150/200(4)", "z1=13A10@150#4 z2=13A10@200#4"},
      // Top bars with erection bars, top and bottom through bars, rows.
      {kFieldTopBars, "2B25+(2B12)", "top[2B25] erect[2B12]"},
      {kFieldTopBars, "2C25;4C25", "top[2C25] bottom[4C25]"},
      {kFieldTopBars, "6C25 4/2;4C22", "top[4C25|2C25] bottom[4C22]"},
      {kFieldTopBars, "2C25+2C22", "top[2C25+2C22]"},
      {kFieldTopBars, "2C25 ", "top[2C25]"},
      // Bottom rows count from the last: the first listed row is the inner one.
      {kFieldBottomBars, "6B25 2(-2)/4", "bottom[4B25|2B25#-2$-20000]"},
      {kFieldBottomBars, "2B25/2B22", "bottom[2B22|2B25]"},
      {kFieldBottomBars, "4B25", "bottom[4B25]"},
      // Support bars with their lengths in parentheses.
      {kFieldLeftSupport, "6B25 4/2(2500/2000)", "left[4B25|2B25] Lf11=2500 Lf12=2500 Lf21=2000 Lf22=2000"},
      {kFieldRightSupport, "4C25(3000)", "right[4C25] Lf31=3000 Lf32=3000"},
      {kFieldRightSupport, "4C25(3000/2500)(2800/2400)",
       "right[4C25] Lf31=3000 Lf32=2800 Lf41=2500 Lf42=2400"},
      // Tokens that read as nothing are passed over.
      {kFieldTopBars, "abc 2C25 ??", "top[2C25]"},
      {kFieldTopBars, "", ""},
  };
  for (const auto& c : cases) {
    FlatBeamState state;
    ParseFlatBeamAnnotation(state, c.text, 0, c.field);
    EXPECT_EQ(Describe(state.common), c.record) << c.field << " " << c.text;
    // Only the span-count field builds span records, so none of these fields may create one.
    EXPECT_TRUE(state.spans.empty()) << c.text;
  }
}

// For counts from 1 to 99 the record count is two more than the spans read: "(2A)" gives 2 + 2 = 4
// and "(99)" gives 101. Counts of 0, 100000 and -3 give no records, yet spanCountRead keeps what
// was read. The cantilever kind is 0 with no letter, 1 for "A" and 2 for "B" or "b".
TEST(FlatBeamAnnotation, SpanCounts) {
  const struct {
    const char* text;
    size_t records;
    int kind;
    int32_t read;
  } cases[] = {
      {"KL1(2A)", 4, 1, 2}, {"(3)", 5, 0, 3},   {"WKL-2(3B)", 5, 2, 3},
      {"(99)", 101, 0, 99}, {"(0)", 0, 0, 0},   {"(100000)", 0, 0, 100000},
      {"(-3)", 0, 0, -3},   {"(1b)", 3, 2, 1},
  };
  for (const auto& c : cases) {
    FlatBeamState state;
    ParseFlatBeamAnnotation(state, c.text, 0, kFieldSpanCount);
    EXPECT_EQ(state.spans.size(), c.records) << c.text;
    EXPECT_EQ(state.cantileverKind, c.kind) << c.text;
    EXPECT_EQ(state.spanCountRead, c.read) << c.text;
  }
}

// With four records, target 1 writes spans[0], target 2 writes the last record spans[3], and
// target 3 writes spans[1]. Target 0 writes the common record.
TEST(FlatBeamAnnotation, TargetsChooseTheSpanRecord) {
  FlatBeamState state;
  // Before any span count exists, target 3 finds no record, and the text is dropped rather than
  // written into the common record.
  ParseFlatBeamAnnotation(state, "300*700", 3, kFieldSectionAndBars);  // no records yet: nothing
  EXPECT_EQ(Describe(state.common), "");
  ParseFlatBeamAnnotation(state, "(2A)", 0, kFieldSpanCount);
  ASSERT_EQ(state.spans.size(), 4u);
  ParseFlatBeamAnnotation(state, "A10@100(2) 300*600", 3, kFieldStirrups);
  ParseFlatBeamAnnotation(state, "4C25", 2, kFieldTopBars);
  ParseFlatBeamAnnotation(state, "2C20", 1, kFieldBottomBars);
  // Target 6 would be spans[4], which lies past the four records, so nothing changes.
  ParseFlatBeamAnnotation(state, "2C20", 6, kFieldBottomBars);  // span 4 of 2: nothing
  EXPECT_EQ(Describe(state.spans[0]), "bottom[2C20]");
  EXPECT_EQ(Describe(state.spans[1]), "B=300 H=600 z1=A10@100#2");
  EXPECT_EQ(Describe(state.spans[3]), "top[4C25]");
  EXPECT_EQ(Describe(state.common), "");
  // A span count read into a span record remakes the list without faults.
  ParseFlatBeamAnnotation(state, "(0) 300", 3, kFieldSpanCount);
  EXPECT_TRUE(state.spans.empty());
}

// Init maps the fraction argument 1 to 1/4 and 0 to 1/3, and leaves other values at the current
// fraction. Mode arguments other than 0 and 1 become 2. Init(0, 0) also clears the spans and both
// cantilever flags.
TEST(FlatBeamState, InitAndValues) {
  FlatBeamState state;
  EXPECT_EQ(state.fraction, Extended(1) / 3);
  state.Init(1, 1);
  EXPECT_EQ(state.mode, 1);
  EXPECT_EQ(state.fraction, Extended(1) / 4);
  state.Init(7, 5);  // another mode is 2; another fraction keeps f
  EXPECT_EQ(state.mode, 2);
  EXPECT_EQ(state.fraction, Extended(1) / 4);
  ParseFlatBeamAnnotation(state, "(2B)", 0, kFieldSpanCount);
  // Names match without regard to case ("ln", "LN" and "Ln"). Ln at target 1 sets the left
  // cantilever and at target 2 sets the right one, where a value of 0 clears it.
  EXPECT_EQ(state.SetValue("ln", 1500, 1), FlatBeamSet::Stored);
  EXPECT_TRUE(state.leftCantilever);
  EXPECT_FALSE(state.rightCantilever);
  EXPECT_EQ(state.SetValue("LN", 0, 2), FlatBeamSet::Stored);  // 0 is no cantilever
  EXPECT_FALSE(state.rightCantilever);
  EXPECT_EQ(state.SetValue("Lf32", 2000, 4), FlatBeamSet::Stored);
  EXPECT_EQ(state.spans[2].Lf32, 2000);
  // A negative value is refused, and the field keeps its 0.
  EXPECT_EQ(state.SetValue("a2", -250, 3), FlatBeamSet::Negative);
  EXPECT_EQ(state.spans[1].a2, 0);
  EXPECT_EQ(state.SetValue("B", 300, 3), FlatBeamSet::UnknownName);
  // "(2B)" gives four records, so target 9 has none.
  EXPECT_EQ(state.SetValue("Ln", 6000, 9), FlatBeamSet::NoRecord);
  state.Init(0, 0);
  EXPECT_TRUE(state.spans.empty());
  EXPECT_FALSE(state.leftCantilever);
  EXPECT_EQ(state.fraction, Extended(1) / 3);
}

}  // namespace
}  // namespace vornak
