// Numbers of stirrup layouts and beam spans as the user gives them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model_fixture.h"
#include "persist/object/scripted_prompt.h"
#include "project/layout_numbers.h"
#include "project/lia_pj_collect.h"

namespace vornak {
namespace {

using Answers = std::vector<ScriptedPrompt::Answer>;

// A new item starts as "配筋编号". A blank answer shows "编号不能为空" and asks again, and "p1" matches P1
// despite the case. The item itself is never added to the list.
TEST(LayoutNumbers, NewLayoutAsksUntilTheListAccepts) {
  TGjProject project;
  test::PrepareProject(project);
  TGjPjCollect& list = project.GjPjk();
  dynamic_cast<TGjPjkItem&>(*list.AddNew()).SetPjBh("P1");
  TGjPjkItem item;
  EXPECT_EQ(item.PjBh(), "配筋编号");
  // Empty, then a duplicate refused (Cancel to the question), then P2.
  ScriptedPrompt prompt(Answers{std::string(" "), std::string("p1"), false, std::string("P2")});
  PromptScope scope(prompt);
  EXPECT_TRUE(AskNewLayoutNumber(item, list));
  EXPECT_EQ(item.PjBh(), "P2");
  EXPECT_EQ(prompt.Shown(), (std::vector<std::string>{"请输入配筋编号:", "编号不能为空", "请输入配筋编号:",
                                                      "编号:p1 重复,是否确定?", "编号重复,请重新输入",
                                                      "请输入配筋编号:"}));
  // A monostate cancels the input, so the call returns false and the caption stays P2.
  ScriptedPrompt cancel(Answers{std::monostate{}});
  PromptScope cancelScope(cancel);
  EXPECT_FALSE(AskNewLayoutNumber(item, list));
  EXPECT_EQ(item.PjBh(), "P2");
}

TEST(LayoutNumbers, RenamesOfLayoutsAndSpans) {
  TGjProject project;
  test::PrepareProject(project);
  TGjPjCollect& list = project.GjPjk();
  dynamic_cast<TGjPjkItem&>(*list.AddNew()).SetPjBh("P1");
  auto& second = dynamic_cast<TGjPjkItem&>(*list.AddNew());
  second.SetPjBh("P2");
  // Answering false to the duplicate question refuses the rename and shows the "修改无效" message
  // last.
  ScriptedPrompt prompt(Answers{false});
  PromptScope scope(prompt);
  EXPECT_FALSE(RenameLayout(second, "P1"));
  EXPECT_EQ(second.PjBh(), "P2");
  EXPECT_EQ(prompt.Shown().back(), "编号重复,修改无效!!");
  EXPECT_TRUE(RenameLayout(second, "P3"));
  EXPECT_EQ(second.PjBh(), "P3");

  TLiaPjkItem span;
  // An empty caption is refused, and the default caption stays.
  EXPECT_FALSE(RenameSpan(span, ""));
  EXPECT_EQ(span.PjBh(), "第一跨");
  EXPECT_TRUE(RenameSpan(span, "2:中跨"));
  EXPECT_EQ(span.PjBh(), "2:中跨");

  // The template name gets a number only when the path's last element has a number before a colon.
  // {"1","3:xx"} gives "3:中跨", while a bare "1", "abc", "x:yy" or an empty path gives just "中跨".
  EXPECT_EQ(NewSpanPjBh("中跨", {"1", "3:xx"}), "3:中跨");
  EXPECT_EQ(NewSpanPjBh("中跨", {"1"}), "中跨");
  EXPECT_EQ(NewSpanPjBh("中跨", {"2:右边跨"}), "2:中跨");  // added on span 2's node
  EXPECT_EQ(NewSpanPjBh("中跨", {}), "中跨");
  EXPECT_EQ(NewSpanPjBh("中跨", {"1", "abc"}), "中跨");
  EXPECT_EQ(NewSpanPjBh("中跨", {"1", "x:yy"}), "中跨");
}

}  // namespace
}  // namespace vornak
