// A beam's span list: span order, numbering, waist-bar items, span items.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calc/element_kinds.h"
#include "model_fixture.h"
#include "persist/object/rv_persistent.h"
#include "persist/stream/value_stream.h"
#include "project/lia_pj_collect.h"

namespace vornak {
namespace {

// Each case gives "number:name" captions before and after ordering. Spans are sorted by number and
// renumbered without gaps, so "3:右边跨" after span 1 becomes 2. An item with a bad number such as
// "x:" is counted as span 1.
TEST(BeamSpans, OrderAndNumbers) {
  const struct {
    std::vector<std::string> before;
    std::vector<std::string> after;
  } cases[] = {
      {{"1:左边跨", "3:右边跨"}, {"1:左边跨", "2:右边跨"}},
      {{"1:左边跨", "2:右边跨", "2:中跨"}, {"1:左边跨", "2:中跨", "3:右边跨"}},
      {{"1:左边跨", "2:中跨", "3:右边跨", "2:腰筋"}, {"1:左边跨", "2:中跨", "2:腰筋", "3:右边跨"}},
      {{"1:A", "3:C"}, {"1:A", "2:C"}},
      // Waist-bar items of one span keep their order however often the
      // list is ordered.
      {{"2:腰筋甲", "1:左边跨", "2:右边跨", "2:腰筋乙"}, {"1:左边跨", "2:右边跨", "2:腰筋甲", "2:腰筋乙"}},
      // An item without a number stays where it is; later spans pass it.
      {{"2:右边跨", "中跨", "1:左边跨"}, {"1:左边跨", "2:右边跨", "3:中跨"}},
      {{"x:单跨梁", "1:次梁及腰筋"}, {"1:单跨梁", "1:次梁及腰筋"}},
      {{}, {}},
  };
  for (const auto& c : cases) {
    const SpanOrder order = OrderBeamSpans(c.before);
    EXPECT_EQ(order.pjbh, c.after) << ::testing::PrintToString(c.before);
    // from has one entry per input caption, even when captions were renumbered.
    ASSERT_EQ(order.from.size(), c.before.size());
    // Ordering an already ordered list must return the same captions.
    EXPECT_EQ(OrderBeamSpans(order.pjbh).pjbh, order.pjbh) << "ordering twice changes nothing";
  }
}

std::vector<std::string> Captions(const TLiaPjCollect& list) {
  std::vector<std::string> captions;
  // Reads each item's caption in the list's current order.
  for (int i = 0; i < list.Count(); ++i) captions.push_back(list.ItemAs<TLiaPjkItem>(i)->PjBh());
  return captions;
}

void AddSpan(TLiaPjCollect& list, const std::string& pjbh) {
  auto span = std::make_unique<TLiaPjkItem>();
  span->SetPjBh(pjbh);
  list.Add(std::move(span));
}

// The list reorders on each Add: "3:右边跨" turns into 2 at once, and "2:腰筋" lands after "2:中跨".
// Deleting item 1 (2:中跨) moves the waist bar to 1, the number of the span before it, and "3:右边跨"
// to 2.
TEST(BeamSpans, TheListKeepsItselfOrdered) {
  TGjProject project;
  test::PrepareProject(project);
  TLiaPjCollect list;
  AddSpan(list, "1:左边跨");
  AddSpan(list, "3:右边跨");
  EXPECT_EQ(Captions(list), (std::vector<std::string>{"1:左边跨", "2:右边跨"}));
  AddSpan(list, "2:中跨");
  AddSpan(list, "2:腰筋");
  EXPECT_EQ(Captions(list), (std::vector<std::string>{"1:左边跨", "2:中跨", "2:腰筋", "3:右边跨"}));
  list.Delete(1);
  EXPECT_EQ(Captions(list), (std::vector<std::string>{"1:左边跨", "1:腰筋", "2:右边跨"}));
  {
    // While the lock lives, Add leaves the new item where it was added. Once the scope ends, the
    // list stays unordered until Reorder() is called.
    LockScope locked(list);
    AddSpan(list, "1:悬臂梁A");
  }
  EXPECT_EQ(Captions(list).back(), "1:悬臂梁A");  // locked: left as added
  list.Reorder();
  // Reorder moves "1:悬臂梁A" to the front and shifts every other number up by one.
  EXPECT_EQ(Captions(list), (std::vector<std::string>{"1:悬臂梁A", "2:左边跨", "2:腰筋", "3:右边跨"}));
  std::string duplicate = "2:左边跨";
  // A caption that matches an existing span is still accepted for span lists.
  EXPECT_TRUE(list.CanSetCaption(duplicate));
}

TEST(BeamSpans, SpanItems) {
  TGjProject project;
  test::PrepareProject(project);
  TLiaPjkItem span;
  // A new span starts with the default caption, and its data are a beam-span element.
  EXPECT_EQ(span.PjBh(), "第一跨");
  EXPECT_NE(dynamic_cast<TGjsjElement_LiaPj*>(&span.PjData()), nullptr);
  span.SetPjBh("2:中跨");
  EXPECT_EQ(span.SpanNumber(), 2);
  EXPECT_EQ(span.SpanName(), "中跨");
  // SetSpanNumberText replaces only the number. With "7:右边跨", the name part of the text is ignored
  // and the name stays "中跨".
  span.SetSpanNumberText("5");  // a number alone keeps the name
  EXPECT_EQ(span.PjBh(), "5:中跨");
  span.SetSpanNumberText("7:右边跨");
  EXPECT_EQ(span.PjBh(), "7:中跨");
  span.PjData().SetMbbh("中跨");
  const std::unique_ptr<TDocItem> clone = span.Clone();
  auto* copy = dynamic_cast<TLiaPjkItem*>(clone.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->PjBh(), "7:中跨");
  EXPECT_EQ(copy->PjData().Mbbh(), "中跨");
  TLiaPjkItem read;
  // The written bytes, read into a fresh item, must restore the caption and the element's Mbbh.
  const std::string bytes = test::Snapshot(span);
  ValueReader reader(bytes);
  read.ReadData(reader);
  EXPECT_EQ(read.PjBh(), "7:中跨");
  EXPECT_EQ(read.PjData().Mbbh(), "中跨");
}

}  // namespace
}  // namespace vornak
