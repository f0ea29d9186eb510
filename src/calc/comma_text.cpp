// Comma text.
#include "calc/comma_text.h"

namespace vornak {

namespace {

bool NeedsQuotes(std::string_view item) {
  for (char c : item) {
    if (static_cast<unsigned char>(c) <= ' ' || c == '"' || c == ',') return true;
  }
  return false;
}

std::string Quoted(std::string_view item) {
  std::string text = "\"";
  for (char c : item) {
    if (c == '"') text += '"';
    text += c;
  }
  return text + '"';
}

bool IsBlank(char c) { return c != '\0' && static_cast<unsigned char>(c) <= ' '; }

// The quoted item at text[at] (a '"'); at moves past its closing quote, or to
// the end when it has none.
std::string ReadQuoted(std::string_view text, size_t& at) {
  std::string item;
  for (++at; at < text.size(); ++at) {
    if (text[at] != '"') {
      item += text[at];
    } else if (at + 1 < text.size() && text[at + 1] == '"') {
      item += '"';
      ++at;
    } else {
      ++at;
      break;
    }
  }
  return item;
}

}  // namespace

std::string JoinCommaText(const std::vector<std::string>& items) {
  if (items.size() == 1 && items[0].empty()) return "\"\"";
  std::string text;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += ',';
    text += NeedsQuotes(items[i]) ? Quoted(items[i]) : items[i];
  }
  return text;
}

std::vector<std::string> SplitCommaText(std::string_view text) {
  std::vector<std::string> items;
  size_t at = 0;
  auto skipBlanks = [&] {
    while (at < text.size() && IsBlank(text[at])) ++at;
  };
  skipBlanks();
  while (at < text.size() && text[at] != '\0') {
    if (text[at] == '"') {
      items.push_back(ReadQuoted(text, at));
    } else {
      const size_t begin = at;
      while (at < text.size() && static_cast<unsigned char>(text[at]) > ' ' && text[at] != ',') ++at;
      items.emplace_back(text.substr(begin, at - begin));
    }
    skipBlanks();
    if (at < text.size() && text[at] == ',') {
      if (at + 1 == text.size()) items.emplace_back();
      do {
        ++at;
      } while (at < text.size() && IsBlank(text[at]));
    }
  }
  return items;
}

}  // namespace vornak
