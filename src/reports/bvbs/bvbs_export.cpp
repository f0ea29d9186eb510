// Building the BVBS records of a cutting list.
#include "reports/bvbs/bvbs_export.h"

#include <algorithm>
#include <numeric>

#include "calc/figure_lookup.h"
#include "calc/gjylb_list.h"
#include "persist/containers/byte_stream.h"
#include "persist/text/persist_texts.h"
#include "project/gj_project.h"
#include "reports/bvbs/bar_legs.h"
#include "reports/bvbs/bvbs_grade.h"
#include "reports/bvbs/bvbs_record.h"
#include "reports/bvbs/bvbs_texts.h"

namespace vornak {
namespace {

namespace t = bvbs_texts;

// The record of row number `number`, or why there is none.
struct RowRecord {
  std::string record;
  std::string problem;
};

RowRecord RecordOf(const TGjCustomProject* project, const TGjylbEntry& row, int number,
                   const std::string& projectName, const std::string& plan) {
  if (row.Dlcd() <= 0 || row.Gs() <= 0) return {{}, t::kNotPositive};
  const TCustomMbSpace* space = FindFigureSpace(project, row.Gjtbh());
  if (!space) return {{}, t::kNoFigure};
  BarLegs legs = BarLegsOf(*space, {row.TxCs(), row.Gh(), row.TxZj(), row.Lx() != 0});
  if (!legs.problem.empty()) return {{}, legs.problem};

  const BvbsGrade grade = BvbsGradeOf(row.Gh(), row.Zj10());
  BvbsBar bar;
  bar.project = projectName;
  bar.plan = plan;
  bar.mark = std::to_string(number);
  bar.length = row.Dlcd();
  bar.count = row.Gs();
  bar.weight = row.ZL() / row.Gs();
  bar.diameter10 = row.Zj10();
  bar.grade = grade.designation;
  bar.mandrel = grade.mandrel;
  bar.legs = std::move(legs.legs);
  return {BvbsRecord(bar), {}};
}

}  // namespace

BvbsFile BvbsOfCuttingList(const TGjCustomProject* project, const TGjylbList& rows, const std::string& plan) {
  const std::string projectName = project ? project->SysData().Gcsm().GcMc() : std::string();
  std::vector<int> order(static_cast<size_t>(rows.Count()));
  std::iota(order.begin(), order.end(), 0);
  // Grades 1..6 in order, a row without a known grade after them.
  auto gradeKey = [&](int i) {
    const int32_t grade = rows.Row(i)->Gh();
    return grade >= 1 && grade <= 6 ? grade : 7;
  };
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return gradeKey(a) < gradeKey(b); });

  BvbsFile file;
  std::vector<std::string> leftOut(order.size());
  for (int index : order) {
    const TGjylbEntry& row = *rows.Row(index);
    const RowRecord made = RecordOf(project, row, index + 1, projectName, plan);
    if (!made.problem.empty()) {
      leftOut[static_cast<size_t>(index)] =
          FormatMessage(t::kRowLeftOut, index + 1, row.Gjtbh().c_str(), made.problem.c_str());
      continue;
    }
    file.bytes += made.record + "\r\n";
    ++file.records;
  }
  // The warnings follow the rows' numbers, as a reader looks them up.
  for (std::string& line : leftOut) {
    if (!line.empty()) file.warnings.push_back(std::move(line));
  }
  return file;
}

void WriteBvbsFile(const std::filesystem::path& path, const BvbsFile& file) {
  WriteFileAtomically(path, file.bytes);
}

}  // namespace vornak
