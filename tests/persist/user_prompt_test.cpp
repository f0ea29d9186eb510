// The user prompt: the headless answers, the scripted answers of tests and
// installing a prompt for a scope.
#include "persist/object/user_prompt.h"

#include <gtest/gtest.h>

#include "persist/object/cap_persistent.h"
#include "persist/object/scripted_prompt.h"

namespace vornak {
namespace {

// With no prompt installed, CurrentPrompt gives the headless one, which answers without asking:
// OK, Yes, the offered default text and no password.
TEST(UserPrompt, HeadlessAnswersOkYesTheOfferedTextAndNoPassword) {
  UserPrompt& prompt = CurrentPrompt();
  EXPECT_TRUE(prompt.Confirm("编号:a 重复,是否确定?"));
  EXPECT_EQ(prompt.AskYesNoCancel("将修改部分保存吗?"), YesNoCancel::Yes);
  EXPECT_EQ(prompt.InputText("输入", "编号", "KZ1"), "KZ1");
  EXPECT_EQ(prompt.InputPassword("安全系统", "请输入口令:"), std::nullopt);  // none to give
  // ShowError writes the message to standard error after the "错误: " prefix, and the capture checks
  // exactly that line.
  testing::internal::CaptureStderr();
  prompt.ShowError("文件不存在");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "错误: 文件不存在\n");
}

TEST(UserPrompt, HeadlessTakesThePresetChoiceLeavesObjectsAndIsNotInteractive) {
  UserPrompt& prompt = CurrentPrompt();
  // The preset index is used when it lies within the choices. 7 is outside a list of two, so the
  // first choice is taken, and an empty list gives no answer.
  EXPECT_EQ(prompt.Choose("选择圆心", {"上圆心", "下圆心"}, 1), 1);
  EXPECT_EQ(prompt.Choose("选择圆心", {"上圆心", "下圆心"}, 7), 0);
  EXPECT_EQ(prompt.Choose("选择圆心", {}, 0), std::nullopt);
  TCapPersistent object;
  // The headless edit accepts without changing the object, so the caption keeps its default.
  EXPECT_TRUE(prompt.EditObject("定义偏移", object));
  EXPECT_EQ(object.Caption(), "编号");
  EXPECT_FALSE(prompt.Interactive());
}

TEST(ScriptedPrompt, AnswersChoicesAndEditsAndIsInteractive) {
  // Answers are used in order, one per question. An empty Choice answers as cancelled, and an Edit
  // runs its function on the object and returns that function's result.
  ScriptedPrompt prompt({ScriptedPrompt::Choice{1}, ScriptedPrompt::Choice{},
                         ScriptedPrompt::Edit{[](TPersistent& o) {
                           static_cast<TCapPersistent&>(o).SetCaption("KZ1");
                           return true;
                         }}});
  EXPECT_EQ(prompt.Choose("c1", {"a", "b"}, 0), 1);
  EXPECT_EQ(prompt.Choose("c2", {"a", "b"}, 0), std::nullopt);
  TCapPersistent object;
  EXPECT_TRUE(prompt.EditObject("定义偏移", object));
  EXPECT_EQ(object.Caption(), "KZ1");
  // Shown records the text of each question asked, here the captions passed to Choose and
  // EditObject.
  EXPECT_EQ(prompt.Shown(), (std::vector<std::string>{"c1", "c2", "定义偏移"}));
  EXPECT_TRUE(prompt.Interactive());
  // A bool answer given to a Choose question throws rather than being converted.
  ScriptedPrompt wrongKind({true});
  EXPECT_THROW(wrongKind.Choose("c", {"a"}, 0), std::logic_error);
}

TEST(UserPrompt, ScopeInstallsAndRestores) {
  ScriptedPrompt outer({false});
  {
    PromptScope scope(outer);
    // std::monostate answers InputText as cancelled, giving no text.
    ScriptedPrompt inner({YesNoCancel::Cancel, std::string("B2"), std::monostate{}});
    {
      // A scope installs its prompt for its lifetime and puts the previous one back on leaving, so
      // scopes nest and the headless prompt returns after the outer one ends.
      PromptScope innerScope(inner);
      EXPECT_EQ(CurrentPrompt().AskYesNoCancel("q1"), YesNoCancel::Cancel);
      EXPECT_EQ(CurrentPrompt().InputText("c", "q2", "x"), "B2");
      EXPECT_EQ(CurrentPrompt().InputText("c", "q3", "x"), std::nullopt);
    }
    EXPECT_EQ(inner.Shown(), (std::vector<std::string>{"q1", "q2", "q3"}));
    EXPECT_FALSE(CurrentPrompt().Confirm("q4"));
  }
  EXPECT_TRUE(CurrentPrompt().Confirm("headless again"));
}

TEST(ScriptedPrompt, AnUnexpectedQuestionFails) {
  // With no answers left, any question throws.
  ScriptedPrompt prompt;
  EXPECT_THROW(prompt.Confirm("?"), std::logic_error);
  ScriptedPrompt wrongKind({YesNoCancel::No});
  EXPECT_THROW(wrongKind.Confirm("?"), std::logic_error);
}

}  // namespace
}  // namespace vornak
