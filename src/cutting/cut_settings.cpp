// Reading the cutting parameters.
#include "cutting/cut_settings.h"

#include <cmath>

#include "cutting/cutting_texts.h"
#include "persist/text/errors.h"
#include "persist/text/number_parse.h"
#include "persist/text/persist_texts.h"
#include "persist/text/text_codec.h"
#include "project/cysz_line.h"

namespace vornak::cutting {
namespace {

std::string_view Unquoted(std::string_view text) {
  text = TrimBlanks(text);
  if (text.size() >= 2 && (text.front() == '\'' || text.front() == '"') && text.back() == text.front())
    text = TrimBlanks(text.substr(1, text.size() - 2));
  return text;
}

std::optional<int64_t> WholeNumber(std::string_view text) {
  std::optional<Extended> value = ParseExtended(TrimBlanks(text));
  if (!value || *value < 0 || *value > 1e9 || std::floor(*value) != *value) return std::nullopt;
  return static_cast<int64_t>(*value);
}

StockLength ParseStockEntry(std::string_view entry) {
  const std::string shown(TrimBlanks(entry));
  auto bad = [&] { return Error(FormatMessage(texts::kBadStock, shown.c_str())); };
  StockLength stock;
  const size_t hash = entry.find('#');
  if (hash != std::string_view::npos) {
    stock.limit = WholeNumber(entry.substr(hash + 1));
    if (!stock.limit) throw bad();
    entry = entry.substr(0, hash);
  }
  const size_t colon = entry.find(':');
  if (colon != std::string_view::npos) {
    std::optional<Extended> price = ParseExtended(TrimBlanks(entry.substr(colon + 1)));
    if (!price || !(*price > 0) || *price > 1e12) throw bad();
    stock.pricePerTonne = static_cast<double>(*price);
    entry = entry.substr(0, colon);
  }
  std::optional<int64_t> length = WholeNumber(entry);
  if (!length || *length <= 0 || *length > kLongestStock) throw bad();
  stock.length = static_cast<int32_t>(*length);
  return stock;
}

}  // namespace

CutOptions DefaultCutOptions() {
  CutOptions options;
  options.stock = {{9000, std::nullopt, std::nullopt, false}, {12000, std::nullopt, std::nullopt, false}};
  options.kerf = 0;
  options.minOffcut = 500;
  options.keepOffcuts = false;
  return options;
}

std::vector<StockLength> ParseStockList(std::string_view text) {
  text = Unquoted(text);
  std::vector<StockLength> stock;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t comma = std::min(text.find(',', start), text.size());
    std::string_view entry = TrimBlanks(text.substr(start, comma - start));
    if (!entry.empty()) stock.push_back(ParseStockEntry(entry));
    start = comma + 1;
  }
  if (stock.empty()) throw Error(texts::kNoStock);
  return stock;
}

std::string StockListText(const std::vector<StockLength>& stock) {
  std::string text;
  for (const StockLength& s : stock) {
    if (s.offcut) continue;
    if (!text.empty()) text += ",";
    text += std::to_string(s.length);
    if (s.pricePerTonne) text += ":" + FormatMessage("%g", *s.pricePerTonne);
    if (s.limit) text += "#" + std::to_string(*s.limit);
  }
  return text;
}

int32_t ParseMillimetres(std::string_view text, const char* message, int32_t maximum) {
  std::optional<int64_t> value = WholeNumber(Unquoted(text));
  if (!value || *value > maximum) throw Error(FormatMessage(message, std::string(TrimBlanks(text)).c_str()));
  return static_cast<int32_t>(*value);
}

int32_t ParseKerf(std::string_view text) { return ParseMillimetres(text, texts::kBadKerf, kWidestKerf); }

int32_t ParseMinOffcut(std::string_view text) {
  return ParseMillimetres(text, texts::kBadMinOffcut, kLongestStock);
}

CutOptions CutOptionsFromCysz(const std::vector<std::string>& cysz) {
  CutOptions options = DefaultCutOptions();
  for (const std::string& line : cysz) {
    const CyszLine parts = SplitCyszLine(line);
    if (parts.Value.empty()) continue;
    if (SameText(parts.Name, kStockName)) options.stock = ParseStockList(parts.Value);
    else if (SameText(parts.Name, kKerfName)) options.kerf = ParseKerf(parts.Value);
    else if (SameText(parts.Name, kMinOffcutName)) options.minOffcut = ParseMinOffcut(parts.Value);
    else if (SameText(parts.Name, kKeepOffcutsName))
      options.keepOffcuts = std::string(Unquoted(parts.Value)) != "0";
  }
  return options;
}

}  // namespace vornak::cutting
