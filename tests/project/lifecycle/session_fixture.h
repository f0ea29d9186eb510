// A project session on a temporary folder, its questions answered by a
// ScriptedPrompt and its save dialog by a list of names.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "lifecycle_fixture.h"
#include "persist/object/scripted_prompt.h"
#include "project/project_session.h"

namespace vornak::test {

class SessionTest : public TempFolderTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The session, made on first use with the options set so far.
  ProjectSession& Session();
  // Answers the questions that follow, in order.
  void Answer(std::vector<ScriptedPrompt::Answer> answers);
  // Every text the prompt showed since the last call, and clears them.
  std::vector<std::string> TakeShown();
  // The save dialog's next answer (nullopt: Cancel).
  void ChooseNext(std::optional<std::filesystem::path> name) { chosen_.push_back(std::move(name)); }
  OpenProject* Open(const std::string& name);

  ProjectSessionOptions options_;
  ProjectFileHooks hooks_;
  std::vector<SaveFileRequest> requests_;  // what the save dialog was shown
  std::deque<std::optional<std::filesystem::path>> chosen_;

 private:
  std::unique_ptr<ScriptedPrompt> prompt_;
  std::unique_ptr<PromptScope> scope_;
  std::unique_ptr<ProjectSession> session_;
  size_t shownTaken_ = 0;
};

}  // namespace vornak::test
