// "多工程汇总": several project files summed into a new project window.
#include <QFileDialog>
#include <filesystem>

#include "app/app_texts.h"
#include "app/file_chooser.h"
#include "app/main_form.h"
#include "app/project_window.h"
#include "persist/object/user_prompt.h"
#include "persist/text/errors.h"
#include "persist/text/persist_texts.h"
#include "project/gj_project.h"
#include "reports/summary/gs_data_item.h"
#include "reports/summary/summary_recalc.h"
#include "reports/summary/summary_source.h"
#include "reports/summary/summary_texts.h"
#include "uikit/busy_cursor.h"
#include "uikit/qt_text.h"

namespace vornak {

namespace {

// The sources open apart from the windows: no recovery offer, nothing
// shown; a project open in a window is read from its file again.
ProjectSessionOptions SourceOptions(const ProjectSession& session) {
  ProjectSessionOptions options;
  options.offerRecovery = false;
  options.settings = session.Options().settings;
  return options;
}

// The summary of the files, calculated; its records gathered in run.
std::unique_ptr<TGsDataItemTj> SummaryOf(const std::vector<std::string>& files, SummaryRun& run) {
  auto root = std::make_unique<TGsDataItemTj>();
  root->SetDh(std::string(summary_texts::kRootName));
  for (const std::string& file : files) {
    auto item = std::make_unique<TGsDataItemPrj>();
    item->SetDh(std::filesystem::path(file).filename().string());
    item->SetFileName(file);
    root->AddChild(std::move(item));
  }
  RecalculateItem(*root, run);
  return root;
}

}  // namespace

void TMainForm::RunSummary() {
  const QStringList names = QFileDialog::getOpenFileNames(this, ToQ(app_texts::kSummaryTitle), QString(),
                                                          QtFilterOf(app_texts::kSummaryFilter));
  std::vector<std::string> files;
  for (const QString& name : names) files.push_back(FromQ(name));
  SummarizeProjects(files);
}

TfDef_Gjsj* TMainForm::SummarizeProjects(const std::vector<std::string>& files) {
  if (files.empty()) return nullptr;
  std::vector<std::string> errors;
  RecordCopies copies;
  {
    BusyCursor busy;
    ProjectSession sources({}, SourceOptions(session_));
    LocalSummarySource source([&sources](const std::filesystem::path& file) -> TGjProject& {
      OpenResult opened = sources.OpenDocument(file);
      if (opened.outcome != OpenOutcome::Opened && opened.outcome != OpenOutcome::AlreadyOpen)
        throw Error(FormatText(app_texts::kSummarySourceRefused, file.string()));
      return opened.project->Project();
    });
    SummaryRun run(source, true);
    SummaryOf(files, run);
    errors = std::move(run.errors);
    copies = std::move(run.copies);
  }
  UpdateMenuItems();  // the sources were current while they were calculated
  if (!errors.empty()) {
    std::string text;
    for (const std::string& error : errors) text += (text.empty() ? "" : "\n") + error;
    CurrentPrompt().ShowError(text);
    return nullptr;
  }
  TfDef_Gjsj* window = NewDocument();
  if (!window) return nullptr;
  AddRecordCopies(window->Project(), std::move(copies));
  window->Run(ProjectCommand::Refresh);
  return window;
}

}  // namespace vornak
