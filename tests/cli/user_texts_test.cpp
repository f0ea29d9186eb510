// Users read Chinese: no English sentence of the program's own may reach
// them.  The message tables (every src/**/*_texts.h, *_messages.h and the
// containers' container_text.h) and what vornak-cli throws or prints on
// stderr are read as source; a text without a Chinese character that holds
// an English word and a blank is a sentence, and fails unless it is one of
// the few kept below.  Single words ("None", "kg") pass: names, units and
// keys are single words too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace vornak::test {
namespace {

namespace fs = std::filesystem;

// Texts that stay in English, and why.
const std::set<std::string> kKept = {
    // The object streams' platform messages, kept word for word: they are
    // part of the stream format's description ("Error reading %s.%s: %s"
    // leads the line that names the property).
    "Class %s not found", "Stream read error", "Invalid stream format", "Invalid property value",
    "Property does not exist", "Invalid property path", "Property is read-only", "Error reading %s.%s: %s",
    // The script engine's texts: scripts see them as they are; users get
    // them through ScriptErrorText (tests/calc/script_error_text_test.cpp),
    // so a new one belongs there as well.
    "Invalid opcode", "Invalid variant operation", "Could not convert variant of type (%s) into type (%s)",
    "Variant overflow", "Variant or safe array index out of bounds", "Division by zero",
    "Floating point division by zero", "Floating point overflow", "Invalid floating point operation",
    "Out of memory", "'%s' is not a valid date", "Invalid argument to date encode",
    "Too many arguments for format '%s'", "'%s' is not a valid floating point value",
    "'%s' is not a valid integer value", "Format '%s' invalid or incompatible with argument",
    // Names: a font, a line of script source, the text files' filter of the
    // report's save dialog (kept as the report format describes it).
    "Times New Roman", "Var I,J,K:Integer;", "Text files (*.txt)|*.TXT"};

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// One piece of source: a statement (up to ";" or a brace) with its string
// literals, adjacent literals joined as the compiler joins them.
struct Statement {
  std::string code;  // the text outside literals and comments
  std::vector<std::string> texts;
  int line = 0;
};

// Splits C++ source into statements; comments are dropped, escapes kept as
// written (only blanks and letters matter here).
std::vector<Statement> Statements(const std::string& source) {
  std::vector<Statement> out(1);
  int line = 1;
  bool joinNext = false;  // only blanks since the last literal ended
  for (size_t i = 0; i < source.size(); ++i) {
    const char c = source[i];
    if (c == '\n') ++line;
    if (c == '/' && i + 1 < source.size() && source[i + 1] == '/') {
      const size_t end = source.find('\n', i);
      if (end == std::string::npos) break;
      i = end - 1;
      continue;
    }
    if (c == '/' && i + 1 < source.size() && source[i + 1] == '*') {
      const size_t end = source.find("*/", i + 2);
      line += static_cast<int>(std::count(source.begin() + i, source.begin() + std::min(end, source.size()), '\n'));
      if (end == std::string::npos) break;
      i = end + 1;
      continue;
    }
    if (c == '\'' && i > 0 && std::isdigit(static_cast<unsigned char>(source[i - 1]))) continue;  // 200'000
    if (c == '\'') {  // a character literal ('"' among them)
      const size_t end = source.find('\'', i + (source[i + 1] == '\\' ? 3 : 2));
      i = end;
      continue;
    }
    if (c == '"') {
      std::string text;
      for (++i; i < source.size() && source[i] != '"'; ++i) {
        if (source[i] == '\\') text += source[i++];
        text += source[i];
      }
      if (out.back().texts.empty() || !joinNext) {
        out.back().texts.push_back(text);
        if (out.back().line == 0) out.back().line = line;
      } else {
        out.back().texts.back() += text;
      }
      joinNext = true;
      continue;
    }
    if (c != ' ' && c != '\n' && c != '\r' && c != '\t') joinNext = false;
    if (c == ';' || c == '{' || c == '}') {
      out.emplace_back();
      continue;
    }
    out.back().code += c;
  }
  return out;
}

// A Chinese character or full-width punctuation (UTF-8 lead bytes of
// U+3000..U+9FFF and U+FF00..U+FFEF).
bool HasChinese(const std::string& text) {
  for (size_t i = 0; i + 2 < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b >= 0xE3 && b <= 0xE9) return true;
    if (b == 0xEF && static_cast<unsigned char>(text[i + 1]) >= 0xBC) return true;
  }
  return false;
}

// An English sentence: a word of two letters or more, and a blank.
bool IsEnglishSentence(const std::string& text) {
  if (HasChinese(text) || text.find(' ') == std::string::npos) return false;
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (std::isalpha(static_cast<unsigned char>(text[i])) && std::isalpha(static_cast<unsigned char>(text[i + 1])))
      return true;
  }
  return false;
}

bool IsMessageTable(const fs::path& path) {
  const std::string name = path.filename().string();
  return name.ends_with("_texts.h") || name.ends_with("_messages.h") || name == "container_text.h";
}

// What vornak-cli throws or writes on stderr; its help texts and standard
// output (machine-read formats) are not messages.
bool IsCliMessage(const Statement& statement) {
  for (const char* mark : {"throw", "stderr", "std::cerr", "Error("})
    if (statement.code.find(mark) != std::string::npos) return true;
  return false;
}

std::vector<std::string> EnglishTexts(const fs::path& path, bool onlyMessages) {
  std::vector<std::string> found;
  for (const Statement& statement : Statements(ReadText(path))) {
    if (onlyMessages && !IsCliMessage(statement)) continue;
    for (const std::string& text : statement.texts) {
      if (IsEnglishSentence(text) && !kKept.contains(text))
        found.push_back(path.lexically_relative(VORNAK_SOURCE_DIR).string() + ":" +
                        std::to_string(statement.line) + ": \"" + text + "\"");
    }
  }
  return found;
}

TEST(UserTexts, TheRuleTellsSentencesFromNames) {
  const struct {
    const char* text;
    bool sentence;
  } cases[] = {{"Stream %s not found", true}, {"Alarm: %s", true},  {"不能打开文件%s: %s", false},
               {"pI_Sort_None", false},        {".GJW", false},       {"Csh,Fxgcdh,Gjbh,Srsm,Lx", false},
               {"%1d*%1d", false},             {"没有表格%s（可用: text、csv或xlsx）", false}};
  for (const auto& c : cases) EXPECT_EQ(IsEnglishSentence(c.text), c.sentence) << c.text;
  const std::vector<Statement> parsed = Statements(
      "// \"Not this\"\nthrow Error(\"Two \"\n  \"lines\");\nconst char* k = \"a\", *l = \"b c\"; /* \"x y\" */ char q = '\"';"
      "int n = 200'000; const char* m = \"d e\";");
  ASSERT_EQ(parsed.size(), 6u);
  EXPECT_EQ(parsed[0].texts, std::vector<std::string>{"Two lines"});
  EXPECT_EQ(parsed[0].line, 2);
  EXPECT_EQ(parsed[1].texts, (std::vector<std::string>{"a", "b c"}));
  EXPECT_TRUE(parsed[2].texts.empty());
  EXPECT_EQ(parsed[4].texts, std::vector<std::string>{"d e"});  // past a digit separator
}

TEST(UserTexts, NoEnglishSentenceReachesAUser) {
  std::vector<std::string> found;
  size_t tables = 0;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(VORNAK_SOURCE_DIR) / "src")) {
    const fs::path& path = entry.path();
    if (IsMessageTable(path)) {
      ++tables;
      std::ranges::copy(EnglishTexts(path, false), std::back_inserter(found));
    } else if (path.parent_path().filename() == "cli" && path.extension() == ".cpp") {
      std::ranges::copy(EnglishTexts(path, true), std::back_inserter(found));
    }
  }
  EXPECT_GT(tables, 20u) << "the message tables were not found";
  std::string list;
  for (const std::string& text : found) list += text + "\n";
  EXPECT_TRUE(found.empty()) << "English texts a user can meet (write them in Chinese, saying what to do):\n"
                             << list;
}

}  // namespace
}  // namespace vornak::test
