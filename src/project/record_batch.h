// The project window's batch commands over picked component records:
// 快速图形替换 (a new figure), 整图拷贝参数 (parameter lines copied to the
// records of chosen figures), 参数按名称统一修改 (name=value) and 参数按值
// 统一替换 (old value=new value).  Each takes one undo snapshot of the
// component document before it changes anything, so one undo restores all;
// lines that do not have the command's form are reported together in one
// error message (CurrentPrompt) and the good lines still apply.  A record
// whose figure or entered values changed needs calculation (its results are
// cleared by the record itself).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vornak {

class TGjsjkDoc;
class TGjsjkItem;

// What a command did, for its dialog's report.
struct BatchResult {
  int changed = 0;                    // records whose figure or entered values changed
  std::vector<std::string> badLines;  // lines refused (already reported)
};

// Kinds the figure replacement leaves alone: the slab drawing (12) and the
// continuous beam (3).
bool TakesFigureReplacement(const TGjsjkItem& record);

// 快速图形替换: every record that takes a figure replacement gets figure
// as its template and re-reads the template and its parameters; the values
// entered under the same names are kept.  An empty figure changes nothing
// (error "请选择替换后的图").
BatchResult ReplaceFigure(TGjsjkDoc& doc, const std::vector<TGjsjkItem*>& records, const std::string& figure);

// The key parameter copy chooses records by: the template id, or, when
// empty, the element's description, or the record's caption.
std::string FigureKeyOf(const TGjsjkItem& record);

// 整图拷贝参数: each line name=value is entered in every record whose
// FigureKeyOf is one of figures (letter case ignored) and which has that
// name.
BatchResult CopyParameters(TGjsjkDoc& doc, const std::vector<TGjsjkItem*>& records,
                           const std::vector<std::string>& figures, const std::vector<std::string>& lines);

// 参数按名称统一修改: each line 参数名=参数值 is entered in every record
// that has the name.
BatchResult ChangeParametersByName(TGjsjkDoc& doc, const std::vector<TGjsjkItem*>& records,
                                   const std::vector<std::string>& lines);

// 参数按值统一替换: for each line 原参数值=替换参数值, every entered value
// equal to the old value (blanks around it and letter case ignored) becomes
// the new value.
BatchResult ReplaceParameterValues(TGjsjkDoc& doc, const std::vector<TGjsjkItem*>& records,
                                   const std::vector<std::string>& lines);

}  // namespace vornak
