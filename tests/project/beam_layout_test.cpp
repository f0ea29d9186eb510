// The beam layout of the component dialog's beam panel: kinds, templates,
// remarks, spans and end flags, and the values it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persist/text/errors.h"
#include "project/beam_layout.h"

namespace vornak {
namespace {

// A span as "n:key" followed by the flags the layout sets.
std::string Describe(const BeamSpanLayout& span) {
  // Starts from the span name, which has the form "n:key".
  std::string text = span.name;
  // The key is shown only where it differs from the part after the colon. A name without a colon
  // makes find return npos; npos + 1 wraps to 0, and the whole name is compared.
  if (span.name.substr(span.name.find(':') + 1) != span.templateKey) text += " key=" + span.templateKey;
  // A flag the layout leaves unset prints nothing, so an unset flag and a False one stay apart.
  if (span.leftAnchored) text += *span.leftAnchored ? " BZdWz=True" : " BZdWz=False";
  if (span.rightAnchored) text += *span.rightAnchored ? " BYdWz=True" : " BYdWz=False";
  return text;
}

// One row: the panel values and pflIniType, then the expected member count, template key, remark
// and described spans.
struct LayoutCase {
  const char* what;
  BeamLayoutValues values;
  int32_t pflIniType;
  int32_t lx;
  const char* key;
  const char* srsm;
  std::vector<std::string> spans;
};

// Cantilevers count in spanCount. A lone span or cantilever without secondary beams gives lx 2 and
// no span list. Secondary beams or more members give lx 3 and one entry per span. Levels read 0
// for the same level, 1 for lower and 2 for higher. In these cases a cantilever's key is C for one
// height, A when its two heights differ and B when it is higher; pflIniType 2 switches to the 03
// family.
TEST(BeamLayout, SpansCountTheCantilevers) {
  const LayoutCase cases[] = {
      {"one span", {.spanCount = 1}, 0, 2, "单跨梁", "单跨梁", {}},
      {"lone left cantilever, one height", {.spanCount = 1, .leftCantilever = true}, 0, 2, "悬臂梁C", "悬臂梁", {}},
      {"lone right cantilever, two heights", {.spanCount = 1, .rightCantilever = true, .rightUnequal = true}, 0, 2,
       "悬臂梁A", "悬臂梁", {}},
      {"lone higher cantilever, 03 family", {.spanCount = 1, .rightCantilever = true, .rightLevel = 2}, 2, 2,
       "悬臂梁03B", "悬臂梁", {}},
      {"lone cantilever ignores secondary beams",
       {.spanCount = 1, .secondaryBeam = true, .leftCantilever = true}, 0, 2, "悬臂梁C", "悬臂梁", {}},
      {"one span with secondary beams", {.spanCount = 1, .secondaryBeam = true}, 0, 3, "单跨梁", "单跨梁",
       {"1:单跨梁", "1:次梁及腰筋"}},
      {"two spans, levels of absent cantilevers ignored", {.spanCount = 2, .leftLevel = 7}, 0, 3, "连续梁",
       "2跨梁", {"1:左边跨", "2:右边跨"}},
      {"three spans", {.spanCount = 3, .secondaryBeam = true}, 0, 3, "连续梁", "3跨梁",
       {"1:左边跨", "2:中跨", "3:右边跨"}},
      {"five spans", {.spanCount = 5}, 0, 3, "连续梁", "5跨梁",
       {"1:左边跨", "2:中跨", "3:中跨", "4:中跨", "5:右边跨"}},
      {"left cantilever and one span, same level",
       {.spanCount = 2, .leftCantilever = true, .leftUnequal = true}, 0, 3, "连续梁", "2跨梁",
       {"1:悬臂梁A", "2:单跨梁 BZdWz=False"}},
      {"left cantilever and one span, cantilever lower", {.spanCount = 2, .leftCantilever = true, .leftLevel = 1},
       0, 3, "连续梁", "2跨梁", {"1:悬臂梁C", "2:单跨梁 BZdWz=True"}},
      {"one span and right cantilever, the mirror", {.spanCount = 2, .rightCantilever = true}, 0, 3, "连续梁",
       "2跨梁", {"1:单跨梁 BYdWz=False", "2:悬臂梁C"}},
      {"both cantilevers around one span, same level",
       {.spanCount = 3, .leftCantilever = true, .rightCantilever = true}, 0, 3, "连续梁", "3跨梁",
       {"1:悬臂梁C", "2:单跨梁 BZdWz=False BYdWz=False", "3:悬臂梁C"}},
      {"both cantilevers, higher left and lower right",
       {.spanCount = 3, .leftCantilever = true, .rightCantilever = true, .leftUnequal = true,
        .rightUnequal = true, .leftLevel = 2, .rightLevel = 1},
       2, 3, "连续梁", "3跨梁", {"1:悬臂梁03B", "2:单跨梁 BZdWz=True BYdWz=True", "3:悬臂梁03A"}},
      {"two spans and right cantilever", {.spanCount = 3, .rightCantilever = true}, 0, 3, "连续梁", "3跨梁",
       {"1:左边跨", "2:右边跨 BYdWz=False", "3:悬臂梁C"}},
      {"left cantilever and two spans, cantilever higher",
       {.spanCount = 3, .leftCantilever = true, .leftLevel = 2}, 0, 3, "连续梁", "3跨梁",
       {"1:悬臂梁B", "2:左边跨 BZdWz=True", "3:右边跨"}},
      {"both cantilevers around two spans", {.spanCount = 4, .leftCantilever = true, .rightCantilever = true}, 0, 3,
       "连续梁", "4跨梁", {"1:悬臂梁C", "2:左边跨 BZdWz=False", "3:右边跨 BYdWz=False", "4:悬臂梁C"}},
      {"two spans and a higher right cantilever: the span's top bars anchor",
       {.spanCount = 3, .rightCantilever = true, .rightLevel = 2}, 0, 3, "连续梁", "3跨梁",
       {"1:左边跨", "2:右边跨 BYdWz=True", "3:悬臂梁B"}},
      {"left cantilever and three spans", {.spanCount = 4, .leftCantilever = true}, 0, 3, "连续梁", "4跨梁",
       {"1:悬臂梁C", "2:左边跨 BZdWz=False", "3:中跨", "4:右边跨"}},
      {"four spans and a lower right cantilever", {.spanCount = 5, .rightCantilever = true, .rightLevel = 1}, 0, 3,
       "连续梁", "5跨梁", {"1:左边跨", "2:中跨", "3:中跨", "4:右边跨 BYdWz=True", "5:悬臂梁C"}},
  };
  // For each case, a cantilever at the neighbouring span's level sets that span's flag to False,
  // and one at another level sets it True. Spans not next to a cantilever get no flag, and end
  // spans are named 左边跨 and 右边跨 with 中跨 between.
  for (const LayoutCase& c : cases) {
    const BeamLayout layout = LayOutBeam(c.values, c.pflIniType);
    EXPECT_EQ(layout.lx, c.lx) << c.what;
    EXPECT_EQ(layout.templateKey, c.key) << c.what;
    EXPECT_EQ(layout.srsm, c.srsm) << c.what;
    std::vector<std::string> spans;
    for (const BeamSpanLayout& span : layout.spans) spans.push_back(Describe(span));
    EXPECT_EQ(spans, c.spans) << c.what;
  }
}

TEST(BeamLayout, FiftySpansAtMost) {
  // Fifty is the largest count accepted, even with a cantilever at each end, which leaves 48 inner
  // spans; the second and the 49th sit next to the cantilevers.
  const BeamLayout layout = LayOutBeam({.spanCount = 50, .leftCantilever = true, .rightCantilever = true}, 0);
  ASSERT_EQ(layout.spans.size(), 50u);
  EXPECT_EQ(Describe(layout.spans[1]), "2:左边跨 BZdWz=False");
  EXPECT_EQ(Describe(layout.spans[48]), "49:右边跨 BYdWz=False");
  // The remark counts every member, cantilevers included.
  EXPECT_EQ(layout.srsm, "50跨梁");
}

TEST(BeamLayout, RefusesWhatItCannotBuild) {
  const struct {
    BeamLayoutValues values;
    const char* message;
  } cases[] = {
      {{.spanCount = 0}, "梁跨数\"0\"不对,应为1..50"},
      {{.spanCount = -3}, "梁跨数\"-3\"不对,应为1..50"},
      {{.spanCount = 51}, "梁跨数\"51\"不对,应为1..50"},
      {{.spanCount = 1, .leftCantilever = true, .rightCantilever = true}, "两端都是悬臂时梁跨数至少为3(跨数含悬臂)"},
      {{.spanCount = 2, .leftCantilever = true, .rightCantilever = true}, "两端都是悬臂时梁跨数至少为3(跨数含悬臂)"},
      {{.spanCount = 2, .leftCantilever = true, .leftLevel = 3}, "悬臂和后一跨梁顶面标高\"3\"不对"},
      {{.spanCount = 2, .rightCantilever = true, .rightLevel = -1}, "悬臂和前一跨梁顶面标高\"-1\"不对"},
  };
  // Each call must throw Error with exactly the given message, and returning is a failure. Both
  // cantilevers need at least three members so that an inner span remains. A level outside the 0
  // to 2 used elsewhere is refused only when its cantilever exists; the two-span case earlier
  // accepts leftLevel 7 without one.
  for (const auto& c : cases) {
    try {
      LayOutBeam(c.values, 0);
      ADD_FAILURE() << c.message << ": accepted";
    } catch (const Error& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

TEST(BeamLayout, FlagsOverwriteOrAppendTheTemplatesLines) {
  // The template's own left-flag line differs in case and spacing from the one written, yet it is
  // replaced in place rather than added to.
  std::vector<std::string> lines{"B=300", "bzdwz = True", "H=600"};
  // The span is name, key, left flag and right flag. False overwrites the existing left line, and
  // True is appended because no right line exists.
  ApplyBeamSpanFlags({"2:单跨梁", "单跨梁", false, true}, lines);
  EXPECT_EQ(lines, (std::vector<std::string>{"B=300", "BZdWz=False", "H=600", "BYdWz=True"}));
  const std::vector<std::string> before = lines;
  // A span with neither flag set leaves the lines untouched.
  ApplyBeamSpanFlags({"3:中跨", "中跨", std::nullopt, std::nullopt}, lines);
  EXPECT_EQ(lines, before);
}

// A beam's spans read back (their flags from their entered lines) give the
// panel that lays them out again as they are.
TEST(BeamLayout, ABeamsSpansGiveBackThePanelThatMadeThem) {
  // The panels cover lone, plain, cantilevered and mixed-level beams, each laid out under both
  // pflIniType values.
  const BeamLayoutValues panels[] = {
      {.spanCount = 1, .secondaryBeam = true},
      {.spanCount = 2},
      {.spanCount = 5},
      {.spanCount = 2, .leftCantilever = true, .leftUnequal = true},
      {.spanCount = 2, .leftCantilever = true, .leftLevel = 1},
      {.spanCount = 2, .rightCantilever = true, .rightLevel = 2},
      {.spanCount = 3, .leftCantilever = true, .rightCantilever = true, .leftUnequal = true, .leftLevel = 2,
       .rightLevel = 1},
      {.spanCount = 4, .leftCantilever = true, .rightCantilever = true, .rightUnequal = true},
      {.spanCount = 6, .rightCantilever = true, .rightLevel = 1},
  };
  for (int32_t pflIniType : {0, 2}) {
    for (const BeamLayoutValues& panel : panels) {
      std::vector<BeamSpanLayout> read;
      for (const BeamSpanLayout& span : LayOutBeam(panel, pflIniType).spans) {
        // Every span starts from lines that already say BZdWz=True, so spans the layout gives no
        // left flag still read one back. The round trip must come out the same regardless.
        std::vector<std::string> lines{"B=300", "BZdWz=True"};
        ApplyBeamSpanFlags(span, lines);
        // BeamSpanOf reads a span back from its name, its key and its entered lines.
        read.push_back(BeamSpanOf(span.name, span.templateKey, lines));
      }
      // The panel is rebuilt from the read spans alone and laid out again; every span must
      // describe the same as in the first layout.
      const BeamLayoutValues back = BeamLayoutValuesOf(read);
      const BeamLayout again = LayOutBeam(back, pflIniType);
      ASSERT_EQ(again.spans.size(), read.size()) << panel.spanCount;
      for (size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(Describe(again.spans[i]), Describe(LayOutBeam(panel, pflIniType).spans[i])) << panel.spanCount;
      }
      // Beyond the laid-out spans, only the count and the two cantilever switches are compared
      // field by field.
      EXPECT_EQ(back.spanCount, panel.spanCount);
      EXPECT_EQ(back.leftCantilever, panel.leftCantilever);
      EXPECT_EQ(back.rightCantilever, panel.rightCantilever);
    }
  }
  // A lowercase flag line counts as set. A left cantilever keyed 03A beside an anchored span reads
  // back as a lower cantilever with two heights.
  const BeamLayoutValues back = BeamLayoutValuesOf(
      {BeamSpanOf("1:悬臂梁03A", "悬臂梁03A", {}), BeamSpanOf("2:单跨梁", "单跨梁", {"bzdwz=true"})});
  EXPECT_EQ(back, (BeamLayoutValues{.spanCount = 2, .leftCantilever = true, .leftUnequal = true, .leftLevel = 1}));
}

}  // namespace
}  // namespace vornak
