// vornak-cli summary A.GJW B.GJW ... [--into NEW.GJW [--force]]
// [--table NAME] [--format text|csv|xlsx|pdf] [--out FILE]: the projects
// calculated and summed.  Without --table it prints one line per project
// (its name and weights in t), the records copied, then the summary's rows
// and its weights in kg by grade and diameter; with --table that table of
// the summary, as `report` writes it.  Their records go, split over
// identical floors, into a new unnamed project, or into --into (a new file,
// or an existing project whose records they replace, saved with its
// backup); the target is never one of the sources.  A source that fails is
// named on stderr with its reason: then nothing is printed or saved and the
// exit status is 1.
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/result_texts.h"
#include "cli/cli_texts.h"
#include "cli/command_project.h"
#include "cli/commands.h"
#include "persist/text/errors.h"
#include "persist/text/float_text.h"
#include "persist/text/format.h"
#include "persist/text/persist_texts.h"
#include "project/project_session.h"
#include "project/system_library.h"
#include "reports/csv_export.h"
#include "reports/summary/gs_data_item.h"
#include "reports/summary/summary_recalc.h"
#include "reports/summary/summary_source.h"
#include "reports/summary/summary_tables.h"
#include "reports/summary/summary_texts.h"
#include "reports/table_export.h"
#include "reports/tables/rebar_tables.h"
#include "reports/text_export.h"

namespace vornak::cli {
namespace {

// The table and its format the options name (none without --table).
struct TableRequest {
  RebarTableKind table = RebarTableKind::Summary1;
  TableFileFormat format = TableFileFormat::Text;
};

std::optional<TableRequest> CheckTableOptions(const SummaryOptions& options) {
  if (!options.table) return std::nullopt;
  TableRequest request;
  std::optional<RebarTableKind> kind = RebarTableNamed(*options.table);
  if (!kind) throw Error(FormatText(texts::kUnknownTable, *options.table));
  request.table = *kind;
  std::optional<TableFileFormat> format;
  if (options.format) {
    format = TableFileFormatNamed(*options.format);
    if (!format) throw Error(FormatText(texts::kUnknownSummaryFormat, *options.format));
  }
  if (!format && !options.out.empty()) format = TableFileFormatOf(options.out);
  request.format = format.value_or(TableFileFormat::Text);
  if (request.format == TableFileFormat::Xlsx && options.out.empty()) throw Error(texts::kXlsxNeedsOut);
  if (request.format == TableFileFormat::Pdf && options.out.empty()) throw Error(texts::kPdfNeedsOut);
  return request;
}

std::filesystem::path SameFileKey(const std::string& path) {
  std::error_code ec;
  std::filesystem::path canonical = std::filesystem::weakly_canonical(path, ec);
  return ec ? std::filesystem::absolute(path) : canonical;
}

void CheckTargetIsNoSource(const SummaryOptions& options) {
  if (!options.into) return;
  const std::filesystem::path target = SameFileKey(*options.into);
  for (const std::string& file : options.files) {
    if (SameFileKey(file) == target) throw Error(FormatText(texts::kTargetIsSource, *options.into));
  }
}

// The project that takes the records: --into when it exists, else new.
class SummaryTarget {
 public:
  explicit SummaryTarget(const SummaryOptions& options) : options_(options) {
    std::error_code ec;
    if (options.into && std::filesystem::exists(*options.into, ec)) {
      existing_ = std::make_unique<CommandProject>(*options.into);
      existing_->CheckLossless(options.force);
    } else {
      created_ = &session_.NewDocument();
    }
  }
  TGjProject& Project() { return existing_ ? existing_->File().GjProject() : created_->Project(); }
  void Save() {
    if (!options_.into) return;
    if (existing_) {
      existing_->SaveTo(*options_.into);
    } else {
      created_->SaveProject(*options_.into);
    }
  }

 private:
  const SummaryOptions& options_;
  ProjectSession session_;
  std::unique_ptr<CommandProject> existing_;
  OpenProject* created_ = nullptr;
};

std::string Kg(Extended kg) { return Format("%.3f", {kg}); }

// "C25", "A6.5".
std::string GradeDiameter(int32_t grade, int32_t zj10) {
  const std::string_view letters = result_texts::kGradeLetters;
  std::string text = grade >= 1 && grade <= static_cast<int32_t>(letters.size()) ? std::string(1, letters[grade - 1])
                                                                                  : std::to_string(grade);
  return text + FloatToStr(zj10 * 0.1L);
}

void PrintWeights(const TCustomGsDataItemTj& root, size_t records) {
  for (int i = 0; i < root.ChildCount(); ++i) {
    if (const TCustomGsDataItemTj* item = root.Child(i))
      std::printf("project\t%s\t%s\t%s\n", item->Dh().c_str(), Format("%.6f", {item->ZLJ()}).c_str(),
                  Format("%.6f", {item->ZLSh()}).c_str());
  }
  std::printf("records\t%zu\n", records);
  std::printf("rows\t%d\n", root.Gjylb().Count());
  std::map<std::pair<int32_t, int32_t>, Extended> byGrade;  // (grade, diameter) -> kg
  Extended total = 0;
  for (int i = 0; i < root.Gjtjb().Count(); ++i) {
    if (const TGjtjbEntry* e = root.Gjtjb().Entry(i)) {
      byGrade[{e->Gh(), e->Zj()}] += e->ZL();
      total += e->ZL();
    }
  }
  std::printf("weight\t%s\n", Kg(total).c_str());
  for (const auto& [key, kg] : byGrade) std::printf("%s\t%s\n", GradeDiameter(key.first, key.second).c_str(), Kg(kg).c_str());
}

void WriteTable(const TCustomGsDataItemTj& root, TGjProject& project, const TableRequest& request,
                const std::string& out) {
  SummaryItemLists lists(root);
  RebarTables tables;
  tables.Show(&project, lists.Lists(), root.Dh());
  const TCustomGjTable& table = tables.Table(request.table);
  if (!out.empty()) {
    ExportTable(table, out, request.format);
    return;
  }
  const std::string bytes =
      request.format == TableFileFormat::Csv ? TableCsv(table) : TableText(table, TextExportForm::Utf8Lf);
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

}  // namespace

int CommandSummary(const SummaryOptions& options) {
  const std::optional<TableRequest> request = CheckTableOptions(options);
  CheckTargetIsNoSource(options);
  RegisterSummaryClasses();
  LoadSystemLibrary();
  SummaryTarget target(options);

  std::vector<std::unique_ptr<CommandProject>> opened;
  LocalSummarySource source([&opened](const std::filesystem::path& file) -> TGjProject& {
    opened.push_back(std::make_unique<CommandProject>(file.string()));
    return opened.back()->File().GjProject();
  });
  TGsDataItemTj root;
  root.SetDh(std::string(summary_texts::kRootName));
  for (const std::string& file : options.files) {
    auto item = std::make_unique<TGsDataItemPrj>();
    item->SetDh(std::filesystem::path(file).filename().string());
    item->SetFileName(file);
    root.AddChild(std::move(item));
  }
  const std::vector<std::string> errors = RecalculateSummary(root, source, &target.Project());
  for (const std::string& alarm : source.Alarms()) std::fprintf(stderr, "%s\n", FormatText(texts::kAlarm, alarm).c_str());
  if (!errors.empty()) {
    for (const std::string& error : errors) std::fprintf(stderr, "%s\n", error.c_str());
    throw Error(options.into ? FormatText(texts::kSummaryNotSaved, *options.into) : std::string(texts::kNothingSummed));
  }

  target.Save();
  if (request) {
    WriteTable(root, target.Project(), *request, options.out);
  } else {
    PrintWeights(root, static_cast<size_t>(target.Project().ZGjsjk().Records().Count()));
  }
  return 0;
}

}  // namespace vornak::cli
