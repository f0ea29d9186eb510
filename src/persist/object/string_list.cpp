// TRvStringList: the lines and their streamed form.
#include "persist/object/string_list.h"

#include "persist/text/errors.h"
#include "persist/text/persist_texts.h"
#include "persist/text/text_codec.h"
#include "persist/stream/value_stream.h"

namespace vornak {

const ClassInfo& TRvStringList::StaticClassInfo() {
  // The function-local static is built once, on the first call, and shared by every later call.
  static const ClassInfo info = ClassInfo::Of<TRvStringList, TPersistent>("TRvStringList");
  return info;
}

namespace {

[[noreturn]] void IndexError(int i) {
  throw EListError(FormatText(texts::kListIndexError, std::to_string(i)));
}

}  // namespace

const std::string& TRvStringList::Strings(int i) const {
  if (i < 0 || i >= Count()) IndexError(i);
  return lines_[i];
}

void TRvStringList::SetStrings(int i, std::string line) {
  if (i < 0 || i >= Count()) IndexError(i);
  lines_[i] = std::move(line);
}

int TRvStringList::Add(std::string line) {
  lines_.push_back(std::move(line));
  // The new line's index is the old Count, e.g. 3 for a list that had three lines.
  return Count() - 1;
}

void TRvStringList::Insert(int i, std::string line) {
  // Unlike Strings, SetStrings and Delete, Insert also accepts i == Count, which appends at the
  // end.
  if (i < 0 || i > Count()) IndexError(i);
  lines_.insert(lines_.begin() + i, std::move(line));
}

void TRvStringList::Delete(int i) {
  if (i < 0 || i >= Count()) IndexError(i);
  lines_.erase(lines_.begin() + i);
}

int TRvStringList::IndexOf(std::string_view s) const {
  for (int i = 0; i < Count(); ++i) {
    // This is a linear scan, so with duplicates the lowest index wins.
    if (SameText(lines_[i], s)) return i;
  }
  return -1;
}

std::string TRvStringList::Text() const {
  std::string text;
  for (const std::string& line : lines_) {
    text += line;
    // Every line, the last one included, gets CR LF: an empty list gives "", and {"a"} gives
    // "a\r\n".
    text += "\r\n";
  }
  return text;
}

void TRvStringList::SetText(std::string_view text) {
  lines_.clear();
  size_t start = 0;
  while (start < text.size()) {
    // The search stops at either break byte. For "a\r\nb\rc" it finds '\r' at 1, then skips the
    // '\n' at 2, giving a, b and c. For "a\n" the loop ends once start reaches the size, so no
    // empty line is added.
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    lines_.emplace_back(text.substr(start, end - start));
    if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
    start = end + 1;
  }
}

void TRvStringList::AssignTo(TPersistent& dest) const {
  // A destination of any other class is left unchanged, with no error.
  if (auto* target = dynamic_cast<TRvStringList*>(&dest)) target->lines_ = lines_;
}

void TRvStringList::ReadStrings(ValueReader& reader) {
  std::vector<std::string> lines;
  reader.ReadListBegin();
  while (!reader.EndOfList()) lines.push_back(reader.ReadString());
  reader.ReadListEnd();
  // Lines are collected locally and replace lines_ only after ReadListEnd, so a read that throws
  // midway keeps the old lines.
  lines_ = std::move(lines);
}

void TRvStringList::WriteStrings(ValueWriter& writer) const {
  writer.WriteListBegin();
  for (const std::string& line : lines_) writer.WriteString(line);
  writer.WriteListEnd();
}

void TRvStringList::DefineProperties(TFiler& filer) {
  // The last argument is hasData: with no lines it is false, and TTxWriter::DefineProperty then
  // writes neither name nor value.
  filer.DefineProperty(
      "Strings", [this](ValueReader& reader) { ReadStrings(reader); },
      [this](ValueWriter& writer) { WriteStrings(writer); }, Count() > 0);
}

}  // namespace vornak
