// "拷贝平法梁跨参数": the chosen groups of one span copied to others.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persist/text/errors.h"
#include "project/flat_beam_span_copy.h"

namespace vornak {
namespace {

// Four spans: every group's value of span m ends in m.
const std::vector<std::string> kLines{
    "LBH=KL1",     "NZ1=6C25 4/2", "NZ2=2C20",   "NZ3=",      "NZ4=", "NS1=2C22",   "NS2=",     "NS3=", "NS4=",
    "NX1=4C25",    "NX2=",         "NX3=",       "NX4=",      "ny1=G4C12", "NY2=", "NY3=", "NY4=",
    "NG1=A10@100(2) 300*700", "NG2=", "NG3=", "NG4=", "a1=150", "a2=250", "a3=250", "a4=250", "a5=250",
    "a6=250", "a7=250", "a8=250", "a9=250", "a10=150", "Ln1=6000", "Ln2=4500", "Ln3=4500", "Ln4=6000"};

// Finds the first line that starts with exactly "name=", case included, and returns the rest.
// "<missing>" marks a name that is not present.
std::string ValueOf(const std::vector<std::string>& lines, const std::string& line) {
  for (const std::string& l : lines) {
    if (l.rfind(line + "=", 0) == 0) return l.substr(line.size() + 1);
  }
  return "<missing>";
}

TEST(FlatBeamSpanCopy, CopiesTheChosenGroupsOnly) {
  // Copies span 1 to spans 3 and 4 with five groups chosen. The a2 value of span m is line a(2m),
  // and the Ln of span m is line Ln m.
  const std::vector<std::string> result =
      CopyFlatBeamSpanValues(kLines, {1, {3, 4}, kCopySupportBars | kCopySideBars | kCopyStirrups | kCopyA2 | kCopyLn}, 4);
  EXPECT_EQ(ValueOf(result, "NZ3"), "6C25 4/2");
  EXPECT_EQ(ValueOf(result, "NZ4"), "6C25 4/2");
  EXPECT_EQ(ValueOf(result, "NY3"), "G4C12");  // the source's name in another case
  EXPECT_EQ(ValueOf(result, "NG4"), "A10@100(2) 300*700");
  EXPECT_EQ(ValueOf(result, "a6"), "250");     // a(2m): a2 of span 3 from a2 of span 1
  EXPECT_EQ(ValueOf(result, "a8"), "250");
  EXPECT_EQ(ValueOf(result, "Ln3"), "6000");
  EXPECT_EQ(ValueOf(result, "Ln4"), "6000");
  // Groups not chosen, spans not chosen and the source stay.
  EXPECT_EQ(ValueOf(result, "NS3"), "");
  EXPECT_EQ(ValueOf(result, "NX4"), "");
  // a7 is the a3 value of span 3, a group not chosen, so it keeps its value.
  EXPECT_EQ(ValueOf(result, "a7"), "250");
  EXPECT_EQ(ValueOf(result, "NZ2"), "2C20");
  EXPECT_EQ(ValueOf(result, "Ln2"), "4500");
  // Values are overwritten in place, so no line is added or removed.
  EXPECT_EQ(result.size(), kLines.size());
}

TEST(FlatBeamSpanCopy, A3IsTheOddSupportPart) {
  const std::vector<std::string> lines{"a3=300", "a5=400", "a9=100"};
  // The a3 value of span m is line a(2m+1): span 2's a5 goes to span 4's a9, while a3, which
  // belongs to span 1, is left alone.
  EXPECT_EQ(CopyFlatBeamSpanValues(lines, {2, {4}, kCopyA3}, 4), (std::vector<std::string>{"a3=300", "a5=400", "a9=400"}));
}

TEST(FlatBeamSpanCopy, IncompleteChoicesChangeNothingAndBadSpansAreRefused) {
  // A source of 0, no targets, no groups, or a target equal to the source each return the lines
  // unchanged rather than throwing.
  EXPECT_EQ(CopyFlatBeamSpanValues(kLines, {0, {2}, kCopyLn}, 4), kLines);
  EXPECT_EQ(CopyFlatBeamSpanValues(kLines, {1, {}, kCopyLn}, 4), kLines);
  EXPECT_EQ(CopyFlatBeamSpanValues(kLines, {1, {2}, 0}, 4), kLines);
  EXPECT_EQ(CopyFlatBeamSpanValues(kLines, {2, {2}, kCopyLn}, 4), kLines);
  try {
    // A target beyond the span count throws, and the message gives the allowed range.
    CopyFlatBeamSpanValues(kLines, {1, {5}, kCopyLn}, 4);
    ADD_FAILURE() << "span 5 of 4 accepted";
  } catch (const Error& e) {
    EXPECT_EQ(std::string(e.what()), "跨号5不对,应为1..4");
  }
  // A negative source throws, unlike a source of 0.
  EXPECT_THROW(CopyFlatBeamSpanValues(kLines, {-1, {2}, kCopyLn}, 4), Error);
}

TEST(FlatBeamSpanCopy, TemplatesAndCaptions) {
  // The span count is the number after the "平法梁" prefix; any other template gives 0.
  EXPECT_EQ(FlatBeamSpanCount("平法梁04"), 4);
  EXPECT_EQ(FlatBeamSpanCount("平法梁08"), 8);
  EXPECT_EQ(FlatBeamSpanCount("平法梁20"), 20);
  EXPECT_EQ(FlatBeamSpanCount("连续梁"), 0);
  // Captions use Chinese numerals, including the compound forms from 10 to 20.
  EXPECT_EQ(FlatBeamSpanCaption(1), "第一跨");
  EXPECT_EQ(FlatBeamSpanCaption(10), "第十跨");
  EXPECT_EQ(FlatBeamSpanCaption(14), "第十四跨");
  EXPECT_EQ(FlatBeamSpanCaption(20), "第二十跨");
}

}  // namespace
}  // namespace vornak
