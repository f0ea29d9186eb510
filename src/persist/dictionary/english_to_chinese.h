// The translation dictionary: every internal name shown to the user (a
// property "CSH", a class "TGJLINE", a class-qualified property
// "TPEN.WIDTH") maps to a Chinese label.  The entries are kept in ascending
// order of their key, the byte sum of the upper-case name in GBK, so a
// look-up is a binary search plus a scan over the entries of equal key.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persist/object/same_persistent_list.h"

namespace vornak {

// The key of a name: the sum of its GBK bytes.
int64_t DictionaryKey(std::string_view text);

// Published: EngLish, Chinese.
class TEnglishToChineseEntry : public TRvPersistent {
  VORNAK_CLASS(TEnglishToChineseEntry)
 public:
  explicit TEnglishToChineseEntry(TRvPersistent* owner = nullptr);

  const std::string& EngLish() const { return english_; }
  // Stores the text and its key; outside loading, an entry of a dictionary
  // moves to its key's place.
  void SetEngLish(std::string text);
  const std::string& Chinese() const { return chinese_; }
  void SetChinese(std::string text) { chinese_ = std::move(text); }
  int64_t Key() const { return key_; }

  // Snapshot after the base data: EngLish, Chinese (strings).
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void AssignTo(TPersistent& dest) const override;

 private:
  std::string english_;
  std::string chinese_;
  int64_t key_ = 0;
};

// The entries, in key order (stored dictionaries must already be sorted:
// the reader keeps their order).
class TEnglishToChineseCollect : public TRvSamePersistentList {
  VORNAK_CLASS(TEnglishToChineseCollect)
 public:
  explicit TEnglishToChineseCollect(TRvPersistent* owner = nullptr);
  TEnglishToChineseEntry& Entry(int i) const;
  // EngLish + "->" + Chinese.
  void ItemText(int i, std::string& s) const override;
  // Takes the entry out and adds its pair again at its sorted place.
  void Resort(TEnglishToChineseEntry& entry);

  // The search position of key k: the last index a binary search visits.
  int SearchPosition(int64_t k) const;
  // The index of the entry named text (compared case-insensitively; the
  // text is taken as given, callers trim and upper-case it), or -1;
  // position receives the search position.
  int Find(std::string_view text, int* position = nullptr) const;
  // Replaces the label of the entry named english (trimmed, upper-cased) or
  // inserts a new entry at its key's place.
  void Put(std::string_view english, std::string_view chinese);

 private:
  // Entries taken out by Resort: no longer part of the dictionary, kept
  // alive for whoever still refers to them.
  std::vector<std::unique_ptr<TRvPersistent>> retired_;
};

// Published: Diractory (owned; the setter copies).
class TEnglishToChineseDir : public TRvPersistent {
  VORNAK_CLASS(TEnglishToChineseDir)
 public:
  explicit TEnglishToChineseDir(TRvPersistent* owner = nullptr);
  ~TEnglishToChineseDir() override;

  TEnglishToChineseCollect& Diractory() const { return *diractory_; }
  void SetDiractory(TEnglishToChineseCollect* value);

  int Find(std::string_view text, int* position = nullptr) const { return diractory_->Find(text, position); }
  void Put(std::string_view english, std::string_view chinese) { diractory_->Put(english, chinese); }
  // The label of the trimmed text (case ignored), or nothing.
  std::optional<std::string> FindLabel(std::string_view text) const;
  // The label, or the text itself (untrimmed) when none.
  std::string Translate(std::string_view text) const;

 private:
  std::unique_ptr<TEnglishToChineseCollect> diractory_;
};

// The process-wide dictionary (null when none).  Installing one routes the
// program's Translate through it; destroying the installed one clears it.
TEnglishToChineseDir* EnglishToChineseDir();
void InstallEnglishToChineseDir(std::unique_ptr<TEnglishToChineseDir> dir);

// Makes the dictionary's classes known to the object reader.
void RegisterDictionaryClasses();
// A dictionary filled from the built-in resource 101.
std::unique_ptr<TEnglishToChineseDir> LoadBuiltInDictionary();

}  // namespace vornak
