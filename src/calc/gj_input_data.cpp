// The entered values of a component.
#include "calc/gj_input_data.h"

#include "calc/comma_text.h"
#include "calc/replace_word.h"

#include "persist/text/text_codec.h"
#include "persist/stream/value_stream.h"

namespace vornak {

const ClassInfo& TCustomGjInputData::StaticClassInfo() {
  static const ClassInfo info =
      ClassInfo::Of<TCustomGjInputData, TRvPersistent>("TCustomGjInputData");
  return info;
}

// The GjCs list is exposed as an object property, so the parameter lines are streamed together
// with the object.
const ClassInfo& TGjInputData::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TGjInputData, TCustomGjInputData>(
      "TGjInputData",
      {Property::Object<TGjInputData>("GjCs", [](const TGjInputData& d) { return &d.GjCs_; })});
  return info;
}

const std::vector<std::string>& TCustomGjInputData::Lines() const {
  // The empty list is static, so the returned reference stays valid after the call.
  static const std::vector<std::string> none;
  return none;
}

TGjInputData::TGjInputData(TRvPersistent* owner) : TCustomGjInputData(owner) {}

// Lines without "=" are skipped. The name part is trimmed of blanks and compared ignoring case, so
// " zj = 25" matches "ZJ". The first match wins.
int TGjInputData::IndexOfName(std::string_view name) const {
  for (int i = 0; i < GjCs_.Count(); ++i) {
    std::string_view line = GjCs_.Strings(i);
    size_t eq = line.find('=');
    if (eq != std::string_view::npos && SameText(TrimBlanks(line.substr(0, eq)), name)) return i;
  }
  return -1;
}

std::optional<std::string> TGjInputData::FindValue(std::string_view name) const {
  int i = IndexOfName(name);
  if (i < 0) return std::nullopt;
  const std::string& line = GjCs_.Strings(i);
  // The value is everything after the first "=", untrimmed: "Zj = 25" gives " 25".
  return line.substr(line.find('=') + 1);
}

void TGjInputData::SetValue(std::string_view name, const std::string& value) {
  int i = IndexOfName(name);
  // The whole line is rewritten with the name as passed, so the line's old spelling and blanks
  // around its name are lost.
  if (i >= 0) GjCs_.SetStrings(i, std::string(name) + "=" + value);
}

void TGjInputData::AssignLines(const std::vector<std::string>& lines) { GjCs_.SetLines(lines); }

void TGjInputData::AddLines(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) GjCs_.Add(line);
}

void TGjInputData::MergeCommaText(std::string_view text) {
  for (const std::string& line : SplitCommaText(text)) {
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    // A matching line is replaced by the merged line exactly as written, including that line's own
    // spelling of the name.
    const int i = IndexOfName(TrimBlanks(std::string_view(line).substr(0, eq)));
    if (i >= 0) GjCs_.SetStrings(i, line);
  }
}

void TGjInputData::ReplaceWord(std::string_view oldWord, std::string_view newWord) {
  for (int i = 0; i < GjCs_.Count(); ++i) {
    const std::string& line = GjCs_.Strings(i);
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    // When ReplacedWord gives no value, the line stays as it is. Otherwise the name and "=" are
    // kept and only the value part is replaced.
    if (std::optional<std::string> value = ReplacedWord(std::string_view(line).substr(eq + 1), oldWord, newWord)) {
      GjCs_.SetStrings(i, line.substr(0, eq + 1) + *value);
    }
  }
}

std::string TGjInputData::GetCommaText() const {
  std::string text;
  for (int i = 0; i < GjCs_.Count(); ++i) {
    if (i > 0) text += ',';
    text += GjCs_.Strings(i);
  }
  return text;
}

void TGjInputData::AssignTo(TPersistent& dest) const {
  auto* target = dynamic_cast<TGjInputData*>(&dest);
  // A destination of another class is handled by the base class.
  if (!target) return TCustomGjInputData::AssignTo(dest);
  target->GjCs_.SetLines(GjCs_.Lines());
}

void TGjInputData::WriteData(ValueWriter& writer) const {
  // Base data, then the count, then the lines: ReadData reads in the same order.
  TCustomGjInputData::WriteData(writer);
  writer.WriteInteger(GjCs_.Count());
  for (const std::string& line : GjCs_.Lines()) writer.WriteString(line);
}

void TGjInputData::ReadData(ValueReader& reader) {
  TCustomGjInputData::ReadData(reader);
  int32_t count = reader.ReadInteger();
  std::vector<std::string> lines;  // grows line by line: a forged count ends at the stream's end
  // A count of zero or less reads no lines and leaves GjCs empty.
  for (int32_t i = 0; i < count; ++i) lines.push_back(reader.ReadString());
  GjCs_.SetLines(std::move(lines));
}

}  // namespace vornak
