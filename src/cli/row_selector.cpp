// Choosing the row to explain.
#include "cli/row_selector.h"

#include <optional>
#include <vector>

#include "calc/gj_node.h"
#include "calc/gjylb_entry.h"
#include "calc/gjylb_list.h"
#include "calc/result_tree.h"
#include "cli/cli_texts.h"
#include "persist/text/errors.h"
#include "persist/text/number_parse.h"
#include "persist/text/persist_texts.h"
#include "persist/text/text_codec.h"

namespace vornak::cli {

namespace {

std::optional<int> RowNumber(std::string_view selector) {
  if (selector.empty() || selector.size() > 9) return std::nullopt;
  int n = 0;
  for (char c : selector) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

std::string Numbers(const std::vector<int>& numbers) {
  std::string text;
  for (int n : numbers) text += (text.empty() ? "" : "、") + std::to_string(n);
  return text;
}

}  // namespace

SelectedRow SelectRow(TCustomGjNodeItem& root, const TCustomGjNodeItem& node, std::string_view selector) {
  const std::string shown(selector);
  if (const std::optional<int> n = RowNumber(selector)) {
    const TGjylbList& rows = node.Gjylb();
    if (*n < 1 || *n > rows.Count() || !rows.Row(*n - 1)) {
      throw Error(FormatMessage(texts::kNoSuchRow, shown.c_str(), rows.Count()));
    }
    return {rows.Row(*n - 1), *n};
  }
  // PATH:FIGURE[:REMARK]
  const size_t colon = selector.find(':');
  if (colon == std::string_view::npos) throw Error(FormatMessage(texts::kBadRowSelector, shown.c_str()));
  const std::string_view path = selector.substr(0, colon);
  std::string_view figure = selector.substr(colon + 1);
  std::optional<std::string_view> remark;
  if (const size_t second = figure.find(':'); second != std::string_view::npos) {
    remark = figure.substr(second + 1);
    figure = figure.substr(0, second);
  }
  if (figure.empty()) throw Error(FormatMessage(texts::kBadRowSelector, shown.c_str()));
  const TCustomGjNodeItem* component = FindResultNode(root, path);
  if (!component) throw Error(FormatMessage(texts::kNodeNotFound, std::string(path).c_str()));
  const TGjylbList& rows = component->Gjylb();
  SelectedRow found;
  std::vector<int> matches;
  for (int i = 0; i < rows.Count(); ++i) {
    const TGjylbEntry* row = rows.Row(i);
    if (!row || !SameText(row->Gjtbh(), figure) || (remark && row->Bz() != *remark)) continue;
    found = {row, i + 1};
    matches.push_back(i + 1);
  }
  if (matches.empty()) throw Error(FormatMessage(texts::kRowNotFound, shown.c_str()));
  if (matches.size() > 1) {
    throw Error(FormatMessage(texts::kAmbiguousRow, shown.c_str(), Numbers(matches).c_str()));
  }
  return found;
}

}  // namespace vornak::cli
