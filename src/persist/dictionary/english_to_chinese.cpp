// The translation dictionary: keys, the key-ordered search, Put and the
// process-wide instance.
#include "persist/dictionary/english_to_chinese.h"

#include "persist/containers/resources.h"
#include "persist/containers/rv_filer.h"
#include "persist/object/class_registry.h"
#include "persist/object/loading.h"
#include "persist/stream/value_stream.h"
#include "persist/text/text_codec.h"
#include "persist/text/translate.h"

namespace vornak {

// Sums the unsigned bytes of the GBK form of text, so the key ignores byte order: "AB" and "BA"
// both give 65 + 66 = 131. Names that share a key are told apart by Find's scan over neighbouring
// entries. The sum is case-sensitive, which is why Put and FindLabel upper-case a name first.
int64_t DictionaryKey(std::string_view text) {
  int64_t sum = 0;
  for (unsigned char c : Utf8ToGbk(text)) sum += c;
  return sum;
}

// ---- Entry

const ClassInfo& TEnglishToChineseEntry::StaticClassInfo() {
  using E = TEnglishToChineseEntry;
  // Both properties go through their setters, so a name set by the property system also gets its
  // key.
  static const ClassInfo info = ClassInfo::Of<E, TRvPersistent>(
      "TEnglishToChineseEntry",
      {Property::String("EngLish", &E::EngLish, &E::SetEngLish), Property::String("Chinese", &E::Chinese, &E::SetChinese)});
  return info;
}

TEnglishToChineseEntry::TEnglishToChineseEntry(TRvPersistent* owner) : TRvPersistent(owner) {}

// The key is recomputed on every call. A move happens only when the owner is a dictionary list, no
// load is running and the entry is already in that list. During a load the stored order is kept.
void TEnglishToChineseEntry::SetEngLish(std::string text) {
  english_ = std::move(text);
  key_ = DictionaryKey(english_);
  auto* list = dynamic_cast<TEnglishToChineseCollect*>(Owner());
  if (list && !IsLoading() && list->IndexOf(this) >= 0) list->Resort(*this);
}

// The order here (base data, EngLish, Chinese) must match ReadData.
void TEnglishToChineseEntry::WriteData(ValueWriter& writer) const {
  TRvPersistent::WriteData(writer);
  writer.WriteString(english_);
  writer.WriteString(chinese_);
}

// The key is set directly rather than through SetEngLish, so reading never triggers Resort.
void TEnglishToChineseEntry::ReadData(ValueReader& reader) {
  TRvPersistent::ReadData(reader);
  english_ = reader.ReadString();
  key_ = DictionaryKey(english_);
  chinese_ = reader.ReadString();
}

// The name goes through SetEngLish, so a target that sits in a dictionary is moved to the place of
// its new key. A destination of another class goes to the base only.
void TEnglishToChineseEntry::AssignTo(TPersistent& dest) const {
  auto* target = dynamic_cast<TEnglishToChineseEntry*>(&dest);
  if (!target) return TRvPersistent::AssignTo(dest);
  target->SetEngLish(english_);
  target->chinese_ = chinese_;
  TRvPersistent::AssignTo(dest);
}

// ---- Collection

const ClassInfo& TEnglishToChineseCollect::StaticClassInfo() {
  static const ClassInfo info =
      ClassInfo::Of<TEnglishToChineseCollect, TRvSamePersistentList>("TEnglishToChineseCollect");
  return info;
}

TEnglishToChineseCollect::TEnglishToChineseCollect(TRvPersistent* owner) : TRvSamePersistentList(owner) {
  // Entry's unchecked static_cast relies on every item of this list being an entry.
  SetItemClass(TEnglishToChineseEntry::StaticClassInfo());
}

TEnglishToChineseEntry& TEnglishToChineseCollect::Entry(int i) const {
  return static_cast<TEnglishToChineseEntry&>(*Items(i));
}

void TEnglishToChineseCollect::ItemText(int i, std::string& s) const {
  const TEnglishToChineseEntry& e = Entry(i);
  s = e.EngLish() + "->" + e.Chinese();
}

// Extract yields nothing when the entry is not in this list, and then nothing changes. The taken
// entry is kept in retired_ because entry.EngLish() is still read below. Put then adds the pair
// back upper-cased. If another entry already has that name, only its label is overwritten and the
// moved entry drops out.
void TEnglishToChineseCollect::Resort(TEnglishToChineseEntry& entry) {
  std::unique_ptr<TRvPersistent> taken = Extract(&entry);
  if (!taken) return;
  retired_.push_back(std::move(taken));  // callers may still hold the entry
  // Put either updates an entry of the same name or inserts a fresh one, so
  // the dictionary never holds a name twice.
  Put(entry.EngLish(), entry.Chinese());
}

// n is the last index. An empty or one-entry list, or a key at or below the first, gives 0; a key
// at or above the last gives n. Otherwise lo's key stays below k and hi's key above it, and the
// result is the last mid. For keys [10,20,30,40] and k = 25: mid 1 (20 < 25, lo = 1), then mid 2
// (30 > 25, hi = 2), so the result is 2. For k = 20 it stops at 1.
int TEnglishToChineseCollect::SearchPosition(int64_t k) const {
  const int n = Count() - 1;
  if (n <= 0 || Entry(0).Key() >= k) return 0;
  if (k >= Entry(n).Key()) return n;
  int lo = 0;
  int hi = n;
  int mid = 0;
  do {
    mid = lo + (hi - lo) / 2;
    const int64_t key = Entry(mid).Key();
    if (key == k) break;
    (key < k ? lo : hi) = mid;
  } while (lo + 1 < hi);
  return mid;
}

// position is zeroed first so an empty dictionary still reports 0. The search may land on any of
// several equal keys, so the scan goes down from p and then up from p + 1 while the key still
// equals k.
int TEnglishToChineseCollect::Find(std::string_view text, int* position) const {
  if (position) *position = 0;
  if (Count() == 0) return -1;
  const int64_t k = DictionaryKey(text);
  const int p = SearchPosition(k);
  if (position) *position = p;
  for (int i = p; i >= 0 && Entry(i).Key() == k; --i) {
    if (SameText(Entry(i).EngLish(), text)) return i;
  }
  for (int i = p + 1; i < Count() && Entry(i).Key() == k; ++i) {
    if (SameText(Entry(i).EngLish(), text)) return i;
  }
  return -1;
}

// Names are stored trimmed and upper-cased. An existing name only gets a new label; its key and
// place stay.
void TEnglishToChineseCollect::Put(std::string_view english, std::string_view chinese) {
  const std::string e = UpperCaseAscii(TrimBlanks(english));
  int p = 0;
  const int found = Find(e, &p);
  if (found >= 0) {
    Entry(found).SetChinese(std::string(chinese));
    return;
  }
  // The new entry goes after p when p's key is smaller, otherwise at p. With keys [10,20,30,40]:
  // key 25 lands on p = 2 (30) and goes in at 2; key 45 lands on p = 3 (40 < 45) and goes in at 4;
  // key 5 goes in at 0.
  const int at = Count() == 0 ? 0 : (Entry(p).Key() < DictionaryKey(e) ? p + 1 : p);
  auto entry = std::make_unique<TEnglishToChineseEntry>();
  {
    LoadingScope quiet;  // not yet placed: no re-sorting
    entry->SetEngLish(e);
  }
  entry->SetChinese(std::string(chinese));
  // The list takes ownership of the entry at the computed index, which keeps the keys ascending.
  Insert(at, std::move(entry));
}

// ---- Dictionary

const ClassInfo& TEnglishToChineseDir::StaticClassInfo() {
  using D = TEnglishToChineseDir;
  static const ClassInfo info = ClassInfo::Of<D, TRvPersistent>(
      "TEnglishToChineseDir",
      {Property::Object<D>("Diractory", [](const D& d) { return &d.Diractory(); }, &D::SetDiractory)});
  return info;
}

// Every dictionary owns its own list from construction, so Diractory() never dereferences null.
TEnglishToChineseDir::TEnglishToChineseDir(TRvPersistent* owner)
    : TRvPersistent(owner), diractory_(std::make_unique<TEnglishToChineseCollect>(this)) {}

// A null value, or the owned list itself, is ignored. Otherwise value's AssignTo fills the owned
// list, and value stays with the caller.
void TEnglishToChineseDir::SetDiractory(TEnglishToChineseCollect* value) {
  if (value && value != diractory_.get()) value->AssignTo(*diractory_);
}

std::optional<std::string> TEnglishToChineseDir::FindLabel(std::string_view text) const {
  // The text is normalised the same way Put stores names, so "  csh " finds the entry "CSH".
  const int i = Find(UpperCaseAscii(TrimBlanks(text)));
  if (i < 0) return std::nullopt;
  return diractory_->Entry(i).Chinese();
}

std::string TEnglishToChineseDir::Translate(std::string_view text) const {
  std::optional<std::string> label = FindLabel(text);
  // Without a label the caller's text comes back unchanged, blanks and letter case included.
  return label ? *label : std::string(text);
}

// ---- The process-wide instance

namespace {

// A reference to the function-local pointer is returned so that installing and destroying can both
// reassign it.
TEnglishToChineseDir*& Current() {
  static TEnglishToChineseDir* current = nullptr;  // owned; kept to the end
  return current;
}

}  // namespace

// Only the installed dictionary clears the slot and the program's translation hook.
// InstallEnglishToChineseDir reaches this through its delete before storing the new one.
TEnglishToChineseDir::~TEnglishToChineseDir() {
  if (Current() == this) {
    Current() = nullptr;
    SetTranslationLookup({});
  }
}

TEnglishToChineseDir* EnglishToChineseDir() { return Current(); }

// A null dir leaves nothing installed. The hook is then whatever the previous dictionary's
// destructor left, or unchanged if there was none.
void InstallEnglishToChineseDir(std::unique_ptr<TEnglishToChineseDir> dir) {
  delete Current();
  Current() = dir.release();
  if (!Current()) return;
  // The hook reads Current() on every call instead of capturing a pointer, so it always uses the
  // installed dictionary.
  SetTranslationLookup([](std::string_view text) -> std::optional<std::string> {
    return Current() ? Current()->FindLabel(text) : std::nullopt;
  });
}

void RegisterDictionaryClasses() {
  // The static initialiser runs the registrations once; later calls do nothing.
  static const bool registered = [] {
    RegisterClass<TEnglishToChineseDir>();
    RegisterClass<TEnglishToChineseCollect>();
    RegisterClass<TEnglishToChineseEntry>();
    return true;
  }();
  (void)registered;
}

std::unique_ptr<TEnglishToChineseDir> LoadBuiltInDictionary() {
  // Registration comes first so the resource reader can create the dictionary's classes by name.
  RegisterDictionaryClasses();
  auto dir = std::make_unique<TEnglishToChineseDir>();
  LoadResourceObject(kDictionaryResource, *dir);
  return dir;
}

}  // namespace vornak
