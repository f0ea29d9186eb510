// The explanation of a cutting-list row from its trace.
#include "calc/row_explanation.h"

#include "calc/bar_spec.h"
#include "calc/gjylb_entry.h"
#include "calc/row_formula.h"
#include "persist/text/float_text.h"
#include "persist/text/rounding.h"
#include "persist/text/text_codec.h"
#include "project/gjsjk_item.h"

namespace vornak {

namespace {

std::string Num(Extended value) { return FloatToStr(value); }

std::string Line(std::initializer_list<std::string> fields) {
  std::string line;
  for (const std::string& field : fields) {
    if (!line.empty()) line += '\t';
    line += field;
  }
  return line + '\n';
}

std::string Where(const TracedLine& line) {
  if (line.script.empty()) return "-";
  return line.line > 0 ? line.script + " 第 " + std::to_string(line.line) + " 行" : line.script;
}

std::string GradeAndDiameter(const SavedBarNumbers& bar) {
  std::string text;
  if (const char letter = GradeLetter(bar.gh)) text += letter;
  return text + Num(bar.d);
}

std::string RoundingText(const RowTrace& row) {
  return row.makeIntType == 0 ? "四舍五入" : "尾数进位 " + Num(row.carryThreshold);
}

// The formula's names, their values and the terms of its sum.
std::string FormulaText(const RowTrace& row, const ResolvedRow& resolved) {
  std::string items;
  for (const TracedValue& v : resolved.values) items += Line({"取值", v.name, v.value, v.source});
  const std::optional<std::string> argument = MakeIntArgument(resolved.formula.text);
  if (argument) {
    const NameValue value = [&resolved](std::string_view name) -> std::optional<double> {
      for (const TracedValue& v : resolved.values) {
        if (SameText(v.name, name)) {
          try {
            return std::stod(v.value);
          } catch (const std::exception&) {
            return std::nullopt;
          }
        }
      }
      return std::nullopt;
    };
    for (const FormulaTerm& term : SplitTerms(*argument)) {
      const std::optional<double> v = EvaluateFormula(term.text, value);
      items += Line({"项", std::string(1, term.sign), term.text, Substitute(term.text, value), v ? Num(*v) : "?"});
    }
  }
  items += Line({"合计", Num(row.raw)});
  items += Line({"取整", "MakeInt", Num(row.raw), Num(row.rounded), RoundingText(row)});
  return items;
}

}  // namespace

std::vector<const RowTrace*> TracesOfRow(const CalcTrace& trace, const TGjylbEntry& row) {
  std::vector<const RowTrace*> own;
  std::vector<const RowTrace*> others;
  for (const RowTrace& t : trace.Rows()) {
    const TGjsjkItem* record = t.record;
    if (!record || record->Csh() != row.Csh() || record->Fxgcdh() != row.Fxgcdh()) continue;
    const std::string& bz = t.bar.bz.empty() ? record->Srsm() : t.bar.bz;
    if (!SameText(t.bar.gjtbh, row.Gjtbh()) || t.bar.gh != row.Gh() || Round(t.bar.d * 10) != row.Zj10() ||
        bz != row.Bz() || t.bar.length != row.Dlcd() || (t.bar.stirrup != (row.Lx() != 0))) {
      continue;
    }
    (record->GjBh() == row.Gjbh() ? own : others).push_back(&t);
  }
  own.insert(own.end(), others.begin(), others.end());
  return own;
}

std::string ExplanationText(const CalcTrace& trace, const std::vector<const RowTrace*>& traces) {
  if (traces.empty()) return {};
  const RowTrace& row = *traces.front();
  const ResolvedRow resolved = trace.Resolve(row);
  const SavedBarNumbers& bar = row.bar;
  std::string text;
  // A bar saved without a remark takes the component's description.
  const std::string& remark = bar.bz.empty() && row.record ? row.record->Srsm() : bar.bz;
  text += Line({"钢筋", bar.gjtbh, resolved.figureCaption.empty() ? "-" : resolved.figureCaption, GradeAndDiameter(bar),
                remark.empty() ? "-" : remark});
  for (const ResolvedRow::Step& step : resolved.steps) {
    text += Line({"过程", Where(step.line), step.routine, step.argument, step.result,
                  step.line.text.empty() ? "-" : step.line.text});
  }
  if (row.madeInt) {
    text += Line({"公式", Where(resolved.formula), resolved.formula.text});
    text += FormulaText(row, resolved);
  } else {
    text += Line({"公式", "-", "-"});
  }
  text += Line({"长度", std::to_string(bar.dlcd)});
  text += Line({"接头", std::to_string(bar.stock), std::to_string(bar.perBar), std::to_string(bar.c), Num(bar.d),
                std::to_string(bar.added)});
  text += Line({"断料长度", std::to_string(bar.length)});
  text += Line({"保存", Where(resolved.saved), resolved.saved.text.empty() ? "-" : resolved.saved.text});
  if (traces.size() > 1) text += Line({"合并", std::to_string(traces.size())});
  return text;
}

}  // namespace vornak
