// Opens arbitrary bytes as a project file the way the program does (the
// header's version and password checks, loading, saving, the auto-backup),
// on files held in memory: a compound file as ".GJW", a zlib stream as
// ".bin", anything else as ".txt".  What opens must save, and the saved
// file must open again as the same project.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "calc/calc_classes.h"
#include "persist/containers/file_containers.h"
#include "persist/object/user_prompt.h"
#include "project/file_layer.h"
#include "project/gj_project.h"
#include "project/project_session.h"

namespace {

using namespace vornak;

// Goes on at every question and gives a password.
class AgreeingPrompt : public UserPrompt {
 public:
  bool Confirm(const std::string&) override { return true; }
  YesNoCancel AskYesNoCancel(const std::string&) override { return YesNoCancel::No; }
  void ShowError(const std::string&) override {}
  void ShowMessage(const std::string&) override {}
  std::optional<std::string> InputText(const std::string&, const std::string&, const std::string&) override {
    return std::string("secret");
  }
};

std::string NameFor(std::string_view bytes) {
  switch (ContentKindOfBytes(bytes)) {
    case ContentKind::Compound:
      return "/mem/a.GJW";
    case ContentKind::Compressed:
      return "/mem/a.bin";
    default:
      return "/mem/a.txt";
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool registered = (RegisterCalcClasses(), true);
  (void)registered;
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  AgreeingPrompt prompt;
  PromptScope scope(prompt);
  MemoryFiles files;
  std::string name = NameFor(bytes);
  files.Files()[name] = std::string(bytes);

  ProjectSessionOptions options;
  options.files = &files;
  options.unnamedBackupFolder = "/mem/unnamed";
  options.fillNewProject = [](TGjCustomProject&) {};
  ProjectSession session({}, options);
  OpenResult opened = session.OpenDocument(name);
  if (opened.outcome != OpenOutcome::Opened) return 0;
  std::string caption = opened.project->Project().Caption();
  session.AutoBackup();
  opened.project->SaveProject("/mem/b.GJW");
  session.Close(*opened.project);

  OpenResult again = session.OpenDocument("/mem/b.GJW");
  if (again.outcome != OpenOutcome::Opened || again.project->Project().Caption() != caption) std::abort();
  return 0;
}
