// The session tests' session.
#include "session_fixture.h"

#include "model_fixture.h"

namespace vornak::test {

// The base SetUp runs first, so dir_ is read into options_.newProjectFolder only after the
// temporary folder step has run.
void SessionTest::SetUp() {
  TempFolderTest::SetUp();
  prompt_ = std::make_unique<ScriptedPrompt>();
  // The scope is given *prompt_, so prompt_ must exist first; TearDown releases scope_ before the
  // fixture drops prompt_.
  scope_ = std::make_unique<PromptScope>(*prompt_);
  options_.unnamedBackupFolder = Path("unnamed");
  options_.newProjectFolder = dir_;
  options_.fillNewProject = [](TGjCustomProject& project) { PrepareProject(project); };
  // Each save-dialog call is logged in requests_ and answered from the front of chosen_; an empty
  // queue returns nullopt, so an unscripted dialog acts as Cancel. For example, after
  // ChooseNext("a") two saves get "a" and then nullopt.
  hooks_.chooseSaveFile = [this](const SaveFileRequest& request) -> std::optional<std::filesystem::path> {
    requests_.push_back(request);
    if (chosen_.empty()) return std::nullopt;
    auto name = chosen_.front();
    chosen_.pop_front();
    return name;
  };
}

void SessionTest::TearDown() {
  // The session is destroyed before the leftover answers are counted, so answers it takes while
  // being destroyed are counted too.
  session_.reset();
  // A nonzero count means the test scripted answers that were never asked for, and the test fails.
  EXPECT_EQ(prompt_->AnswersLeft(), 0u) << "answers the test expected to be asked for";
  scope_.reset();
  TempFolderTest::TearDown();
}

ProjectSession& SessionTest::Session() {
  // Made on the first call, so a test can still change options_ and hooks_ after SetUp, up to its
  // first Session() call.
  if (!session_) session_ = std::make_unique<ProjectSession>(hooks_, options_);
  return *session_;
}

void SessionTest::Answer(std::vector<ScriptedPrompt::Answer> answers) {
  for (auto& answer : answers) prompt_->AddAnswer(std::move(answer));
}

std::vector<std::string> SessionTest::TakeShown() {
  const std::vector<std::string>& shown = prompt_->Shown();
  // The prompt's list is never cleared; the fixture keeps its own index instead. With 5 texts
  // shown and shownTaken_ at 3, this returns the last 2 and moves the index to 5.
  std::vector<std::string> taken(shown.begin() + static_cast<ptrdiff_t>(shownTaken_), shown.end());
  shownTaken_ = shown.size();
  return taken;
}

OpenProject* SessionTest::Open(const std::string& name) {
  OpenResult result = Session().OpenDocument(Path(name));
  // Both Opened and AlreadyOpen yield the project; every other outcome gives nullptr.
  return result.outcome == OpenOutcome::Opened || result.outcome == OpenOutcome::AlreadyOpen ? result.project
                                                                                            : nullptr;
}

}  // namespace vornak::test
