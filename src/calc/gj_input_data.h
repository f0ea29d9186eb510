// TCustomGjInputData and TGjInputData: the values a user entered for one
// component, as parameter lines (name "=" value) in the string list GjCs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persist/object/rv_persistent.h"
#include "persist/object/string_list.h"

namespace vornak {

// The entered values' interface; the base holds nothing and finds nothing.
class TCustomGjInputData : public TRvPersistent {
  VORNAK_CLASS(TCustomGjInputData)
 public:
  using TRvPersistent::TRvPersistent;
  virtual std::optional<std::string> FindValue(std::string_view) const { return std::nullopt; }
  virtual void SetValue(std::string_view, const std::string&) {}
  virtual void AssignLines(const std::vector<std::string>&) {}
  virtual void AddLines(const std::vector<std::string>&) {}
  virtual void MergeCommaText(std::string_view) {}
  virtual std::string GetCommaText() const { return {}; }
  virtual void ReplaceWord(std::string_view, std::string_view) {}
  // The parameter lines; none here.
  virtual const std::vector<std::string>& Lines() const;
};

class TGjInputData : public TCustomGjInputData {
  VORNAK_CLASS(TGjInputData)
 public:
  explicit TGjInputData(TRvPersistent* owner = nullptr);

  TRvStringList& GjCs() { return GjCs_; }
  const TRvStringList& GjCs() const { return GjCs_; }
  const std::vector<std::string>& Lines() const override { return GjCs_.Lines(); }

  // The value of the first line whose name (before "=") equals name,
  // ignoring letter case.
  std::optional<std::string> FindValue(std::string_view name) const override;
  // Replaces the line of an existing name; an absent name is not added.
  void SetValue(std::string_view name, const std::string& value) override;
  void AssignLines(const std::vector<std::string>& lines) override;
  void AddLines(const std::vector<std::string>& lines) override;
  // Every parameter line of the comma text whose name is entered replaces
  // that name's line; other names are ignored.
  void MergeCommaText(std::string_view text) override;
  // All lines joined with "," (no quoting).
  std::string GetCommaText() const override;
  // In every value, the first occurrence of oldWord (letter case ignored)
  // is replaced by newWord when it stands as a whole word, between blanks,
  // brackets, braces or one of * + , - / ; (or the ends of the value); the
  // value then becomes upper case.  Other values stay as they are.
  void ReplaceWord(std::string_view oldWord, std::string_view newWord) override;

  void AssignTo(TPersistent& dest) const override;
  // Snapshot: the line count, then each line.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;

 private:
  int IndexOfName(std::string_view name) const;

  TRvStringList GjCs_;  // 输入参数 entered parameter lines
};

}  // namespace vornak
