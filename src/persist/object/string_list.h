// TRvStringList: a list of text lines (UTF-8), streamed as its own property
// "Strings" (a List of String values, written only when it holds a line).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "persist/object/class_info.h"

namespace vornak {

class TRvStringList : public TPersistent {
  VORNAK_CLASS(TRvStringList)

 public:
  TRvStringList() = default;

  int Count() const { return static_cast<int>(lines_.size()); }
  // The i-th line; EListError outside the list.
  const std::string& Strings(int i) const;
  void SetStrings(int i, std::string line);
  const std::vector<std::string>& Lines() const { return lines_; }
  void SetLines(std::vector<std::string> lines) { lines_ = std::move(lines); }

  int Add(std::string line);
  void Insert(int i, std::string line);
  void Delete(int i);
  void Clear() { lines_.clear(); }
  // The first line equal to s ignoring ASCII case, or -1.
  int IndexOf(std::string_view s) const;
  // The lines, each ended by CR LF.
  std::string Text() const;
  // Splits at CR LF, LF or CR; a final line break adds no empty line.
  void SetText(std::string_view text);

  // Another TRvStringList gets a copy of the lines.
  void AssignTo(TPersistent& dest) const override;
  // "Strings": List ( String )* Null; reading replaces the lines.
  void DefineProperties(TFiler& filer) override;
  void ReadStrings(ValueReader& reader);
  void WriteStrings(ValueWriter& writer) const;

 private:
  std::vector<std::string> lines_;
};

}  // namespace vornak
