// Feeds arbitrary text to the template text's readers: every statement and
// parameter, the parameter list, the synchronisation with box values, the
// generated script, the defaults and the extracted section.  Synchronising
// again with the same values never inserts a line again and never lets the
// text grow (a value the reader does not take back would grow it each time).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "library/template_defaults.h"
#include "library/template_script.h"
#include "library/template_sync.h"
#include "library/template_text.h"
#include "library_fixture.h"

namespace {

using namespace vornak;

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1) {
    lines.emplace_back(text.substr(start, end - start));
  }
  lines.emplace_back(text.substr(start));
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> lines = Lines(std::string_view(reinterpret_cast<const char*>(data), size));
  StatementReader reader(lines);
  while (std::optional<Statement> st = reader.Next()) {
    if (st->lastLine < st->firstLine || st->lastEnd > lines[st->lastLine].size()) std::abort();
    ParseParameter(st->text);
  }

  // Box values for every declared parameter and two new ones.
  std::vector<std::string> entries;
  for (const std::string& line : ReadParameterList(lines)) entries.push_back(LineName(line) + "=7");
  entries.push_back("NewBox=1");
  entries.push_back("not a name=2");
  std::vector<std::string> text = lines;
  auto bytes = [&] {
    size_t total = 0;
    for (const std::string& line : text) total += line.size();
    return total;
  };
  SynchronizeText(text, entries);
  const size_t lineCount = text.size();
  SynchronizeText(text, entries);
  const size_t twice = bytes();
  SynchronizeText(text, entries);
  if (text.size() != lineCount || bytes() > twice) std::abort();

  GenerateScript(text, AssignmentLine);
  const test::FixedProjectValues values(2, 1, 1, {"1=A", "x=(1)"});
  ParameterDefaults(text, &values);
  ExtractParameterSection(text, &values);
  return 0;
}
