// The through-bar stack: pieces of consecutive spans joined into whole bars,
// the split of groups of different counts, and the closing by mode.
#include <gtest/gtest.h>

#include "calc/through_bar_stack.h"

namespace vornak {
namespace {

using Lines = std::vector<std::string>;

// A piece of span s: count bars of C25 (grade 3, kind 3 top bars) with
// figure g and parameter lines p, supports a2 | a3 of 300.
TLiaTcGjEntry Piece(int32_t s, int32_t mode, int32_t count, std::string g, Lines p) {
  TLiaTcGjEntry e;
  e.span = s;
  e.kind = 3;
  e.grade = 3;
  e.diameter10 = 250;
  e.count = count;
  e.figure = std::move(g);
  e.params = std::move(p);
  e.remark = "上部通长筋";
  e.mode = mode;
  e.a2 = 300;
  e.a3 = 300;
  return e;
}

TEST(ThroughBarStack, ThreeSpansJoinIntoOneBarAnchoredAtBothEnds) {
  TLiaTcGjStack stack;
  stack.Push(Piece(1, kRightContinues, 2, "221", {"_H1=375", "_L=6100", "_H2=1000"}));
  stack.Push(Piece(2, kBothContinue, 2, "221", {"_H1=1000", "_L=5400", "_H2=1000"}));
  stack.Push(Piece(3, kLeftContinues, 2, "221", {"_H1=1000", "_L=6100", "_H2=375"}));
  ASSERT_EQ(stack.Entries().size(), 1u);
  const TLiaTcGjEntry& e = stack.Entries()[0];
  EXPECT_EQ(e.mode, kBothEndsAnchored);
  EXPECT_EQ(e.span, 3);
  EXPECT_EQ(e.count, 2);
  // 6100 + 300 + 300 + 5400 + 300 + 300 + 6100: the pieces and the inner
  // support widths between them; the far bend is the last piece's.
  EXPECT_EQ(e.params, (Lines{"_H1=375", "_L=18800", "_H2=375"}));

  const std::vector<ClosedThroughBar> bars = stack.Close();
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_EQ(bars[0].skipped, "");
  EXPECT_EQ(bars[0].bar.remark, "上部通长筋(通长)");
  EXPECT_EQ(bars[0].bar.params, (Lines{"_H1=375", "_L=18800", "_H2=375"}));
  EXPECT_TRUE(stack.Empty());
}

TEST(ThroughBarStack, GroupsOfDifferentCountsSplit) {
  const Lines start = {"_H1=375", "_L=6100", "_H2=1000"};
  const Lines end = {"_H1=1000", "_L=6100", "_H2=375"};
  {  // 3 bars meet 2: both joined, the third starts an entry of its own
    TLiaTcGjStack stack;
    stack.Push(Piece(1, kRightContinues, 2, "221", start));
    stack.Push(Piece(2, kLeftContinues, 3, "221", end));
    ASSERT_EQ(stack.Entries().size(), 2u);
    EXPECT_EQ(stack.Entries()[0].count, 2);
    EXPECT_EQ(stack.Entries()[0].mode, kBothEndsAnchored);
    EXPECT_EQ(stack.Entries()[1].count, 1);
    EXPECT_EQ(stack.Entries()[1].params, end);
    EXPECT_EQ(stack.Entries()[1].mode, kLeftContinues);
  }
  {  // 1 bar meets 2: one stays pending, a joined copy of one is appended
    TLiaTcGjStack stack;
    stack.Push(Piece(1, kRightContinues, 2, "221", start));
    stack.Push(Piece(2, kLeftContinues, 1, "221", end));
    ASSERT_EQ(stack.Entries().size(), 2u);
    EXPECT_EQ(stack.Entries()[0].count, 1);
    EXPECT_EQ(stack.Entries()[0].params, start);
    EXPECT_EQ(stack.Entries()[1].count, 1);
    EXPECT_EQ(stack.Entries()[1].params, (Lines{"_H1=375", "_L=12800", "_H2=375"}));
    // The pending bar's far end was never continued: it ends straight, its
    // continuing length added; the joined one is whole.
    const std::vector<ClosedThroughBar> bars = stack.Close();
    EXPECT_EQ(bars[0].bar.params, (Lines{"_H1=375", "_L=7100", "_H2=0"}));
    EXPECT_EQ(bars[0].bar.remark, "上部通长筋");
    EXPECT_EQ(bars[1].bar.remark, "上部通长筋(通长)");
  }
  {  // the same piece pushed twice is one group of both counts
    TLiaTcGjStack stack;
    stack.Push(Piece(1, kRightContinues, 2, "221", start));
    stack.Push(Piece(1, kRightContinues, 2, "221", start));
    ASSERT_EQ(stack.Entries().size(), 1u);
    EXPECT_EQ(stack.Entries()[0].count, 4);
  }
}

TEST(ThroughBarStack, OnlyOpenEndsOfTheSameBarJoin) {
  const Lines p = {"_H1=375", "_L=6100", "_H2=1000"};
  struct Case {
    const char* what;
    TLiaTcGjEntry second;
  };
  TLiaTcGjEntry otherDiameter = Piece(2, kLeftContinues, 2, "221", p);
  otherDiameter.diameter10 = 220;
  TLiaTcGjEntry otherKind = Piece(2, kLeftContinues, 2, "221", p);
  otherKind.kind = 5;
  const Case cases[] = {
      {"left end anchored", Piece(2, kRightContinues, 2, "221", p)},
      {"not the next span", Piece(3, kLeftContinues, 2, "221", p)},
      {"another diameter", otherDiameter},
      {"another kind", otherKind},
      {"a figure no rule joins", Piece(2, kLeftContinues, 2, "102", p)},
  };
  for (const Case& c : cases) {
    TLiaTcGjStack stack;
    stack.Push(Piece(1, kRightContinues, 2, "221", p));
    stack.Push(c.second);
    EXPECT_EQ(stack.Entries().size(), 2u) << c.what;
  }
  // An entry whose right end is anchored takes nothing on.
  TLiaTcGjStack stack;
  stack.Push(Piece(1, kLeftContinues, 2, "221", p));
  stack.Push(Piece(2, kLeftContinues, 2, "221", p));
  EXPECT_EQ(stack.Entries().size(), 2u);
}

TEST(ThroughBarStack, CantileverPiecesTakeTheirFigures) {
  const Lines span = {"_H1=375", "_L=6100", "_H2=1000"};
  {  // a span's top bar running into a right cantilever with a tip beam
    TLiaTcGjStack stack;
    stack.Push(Piece(1, kRightContinues, 2, "221", span));
    stack.Push(Piece(2, kLeftContinues, 2, "521",
                     {"_L=1425", "_H1=510", "_H2=1000", "_L1=175", "_L2=500", "_C=650"}));
    const TLiaTcGjEntry& e = stack.Entries().at(0);
    EXPECT_EQ(e.figure, "521");
    EXPECT_EQ(e.mode, kBothEndsAnchored);
    EXPECT_EQ(e.params, (Lines{"_L=8125", "_H1=510", "_H2=375", "_L1=175", "_L2=500", "_C=650"}));
  }
  {  // ... and bent down at 45 degrees at its tip
    TLiaTcGjStack stack;
    stack.Push(Piece(1, kRightContinues, 2, "221", span));
    stack.Push(Piece(2, kLeftContinues, 2, "317", {"_L=1000", "_H1=1000", "_C2=707", "_L2=250"}));
    const TLiaTcGjEntry& e = stack.Entries().at(0);
    EXPECT_EQ(e.figure, "317");
    EXPECT_EQ(e.params, (Lines{"_H1=375", "_L=7700", "_H2=1000", "_C2=707", "_L2=250"}));
  }
  {  // a left cantilever's bar running on to a right cantilever
    TLiaTcGjStack stack;
    stack.Push(Piece(1, kRightContinues, 2, "316", {"_L=1000", "_H2=1000", "_C1=707", "_L1=250"}));
    stack.Push(Piece(2, kLeftContinues, 2, "317", {"_L=1000", "_H1=1000", "_C2=707", "_L2=250"}));
    const TLiaTcGjEntry& e = stack.Entries().at(0);
    EXPECT_EQ(e.figure, "479");
    EXPECT_EQ(e.mode, kBothEndsAnchored);
  }
}

TEST(ThroughBarStack, WhatCannotBeMeasuredIsNeitherJoinedNorSaved) {
  TLiaTcGjStack stack;
  EXPECT_FALSE(stack.Push(Piece(1, kRightContinues, 2, "221", {"_H1=375", "_H2=0"})));
  EXPECT_FALSE(stack.Push(Piece(1, kRightContinues, 2, "221", {"_L=", "_H2=0"})));
  EXPECT_FALSE(stack.Push(Piece(1, kRightContinues, 2, "221", {"_L=abc", "_H2=0"})));
  EXPECT_TRUE(stack.Empty());
  // A pending bar that lacks the end its mode completes is skipped, with
  // the reason.
  stack.Push(Piece(1, kBothContinue, 2, "221", {"_L=5400", "_H2=1000"}));
  const std::vector<ClosedThroughBar> bars = stack.Close();
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_NE(bars[0].skipped.find("_H1"), std::string::npos);
}

}  // namespace
}  // namespace vornak
