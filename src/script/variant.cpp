// Variant storage (shared texts and copy-on-write arrays) and the
// conversions between kinds.
#include "script/variant.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "persist/text/text_codec.h"
#include "persist/text/float_text.h"
#include "persist/text/number_parse.h"
#include "persist/text/rounding.h"
#include "script/script_errors.h"
#include "script/script_texts.h"

namespace vornak {

namespace variant_detail {

struct ArrayRep : Shared {
  std::vector<Variant> items;
};

}  // namespace variant_detail

using variant_detail::ArrayRep;
using variant_detail::StringRep;
namespace msg = script_texts;

namespace {
constinit ValueMemory valueMemory;
}  // namespace

ValueMemory& ScriptValueMemory() { return valueMemory; }

namespace {

[[noreturn]] void ThrowCast(VariantKind from, const char* to) {
  throw EVariantError(ScriptMessage(msg::kVariantTypeCast, Variant::KindName(from), to));
}

void Refund(uint64_t bytes) { valueMemory.held -= bytes; }

// Counts the storage of a text or an array about to be made: past the
// ceiling of a run's budget the run ends here, before anything is made.
// Should the making fail, the count is given back; Keep() once it is made.
class Charge {
 public:
  explicit Charge(uint64_t bytes) : bytes_(bytes) {
    ValueMemory& memory = valueMemory;
    if (bytes > memory.ceiling - std::min(memory.held, memory.ceiling))
      throw EScriptRunError(ScriptMessage(msg::kByteBudgetSpent, std::to_string(memory.budget)));
    memory.held += bytes;
  }
  ~Charge() { Refund(bytes_); }
  Charge(const Charge&) = delete;
  Charge& operator=(const Charge&) = delete;
  void Keep() { bytes_ = 0; }

 private:
  uint64_t bytes_;
};

uint64_t TextBytes(size_t capacity) { return sizeof(StringRep) + capacity; }
uint64_t ArrayBytes(size_t length) { return sizeof(ArrayRep) + length * sizeof(Variant); }

void FreeString(StringRep* rep) {
  Refund(TextBytes(rep->capacity));
  rep->~StringRep();
  ::operator delete(rep);
}

// The number a text denotes, if it denotes one within the range of a real.
std::optional<double> TextToReal(std::string_view text) {
  std::optional<Extended> value = ParseExtended(text);
  if (!value || std::isinf(static_cast<double>(*value))) return std::nullopt;
  return static_cast<double>(*value);
}

}  // namespace

Variant Variant::Null() noexcept {
  Variant v;
  v.kind_ = VariantKind::Null;
  return v;
}

Variant Variant::Text(std::string_view gbk) { return Text(gbk, {}); }

namespace {

void CheckTextLength(std::string_view first, std::string_view second) {
  if (first.size() > Variant::kMaxTextLength || second.size() > Variant::kMaxTextLength - first.size())
    throw EVariantError(msg::kOutOfMemory);
}

// first + second in a new text with room for `capacity` bytes; nullptr
// for the empty text, which needs no storage.
StringRep* NewText(std::string_view first, std::string_view second, size_t capacity) {
  const size_t size = first.size() + second.size();
  if (size == 0) return nullptr;
  Charge charge(TextBytes(capacity));
  auto* rep = new (::operator new(sizeof(StringRep) + capacity)) StringRep;
  charge.Keep();
  rep->size = static_cast<uint32_t>(size);
  rep->capacity = static_cast<uint32_t>(capacity);
  if (!first.empty()) std::memcpy(rep->Bytes(), first.data(), first.size());
  if (!second.empty()) std::memcpy(rep->Bytes() + first.size(), second.data(), second.size());
  return rep;
}

}  // namespace

Variant Variant::Text(std::string_view first, std::string_view second) {
  CheckTextLength(first, second);
  Variant v;
  v.kind_ = VariantKind::String;
  v.shared_ = NewText(first, second, first.size() + second.size());
  return v;
}

void Variant::SetText(std::string_view first, std::string_view second) {
  CheckTextLength(first, second);
  const size_t size = first.size() + second.size();
  auto* own = kind_ == VariantKind::String ? static_cast<StringRep*>(shared_) : nullptr;
  if (own && own->refs == 1 && size <= own->capacity) {
    // In place: only `first` may lie in our bytes, and only at their start
    // (the text itself, appended to).
    const char* bytes = own->Bytes();
    auto inside = [bytes, own](std::string_view part) {
      return part.data() >= bytes && part.data() < bytes + own->capacity;
    };
    if (!inside(second) && (!inside(first) || first.data() == bytes)) {
      if (!first.empty() && first.data() != bytes) std::memcpy(own->Bytes(), first.data(), first.size());
      if (!second.empty()) std::memcpy(own->Bytes() + first.size(), second.data(), second.size());
      own->size = static_cast<uint32_t>(size);
      return;
    }
  }
  // A text built by joining is likely to grow again: a quarter more room.
  StringRep* rep = NewText(first, second, std::min(size + size / 4, kMaxTextLength));
  if (IsShared()) Release();  // after the copy: first or second may be our own bytes
  kind_ = VariantKind::String;
  shared_ = rep;
}

Variant Variant::FromUtf8(std::string_view utf8) { return Text(Utf8ToGbk(utf8)); }

Variant Variant::NewArray(int32_t high) {
  if (high < -1 || high >= kMaxArrayLength) throw EVariantError(msg::kOutOfMemory);
  Charge charge(ArrayBytes(static_cast<size_t>(high) + 1));
  auto rep = std::make_unique<ArrayRep>();
  rep->items.resize(static_cast<size_t>(high) + 1);
  charge.Keep();
  Variant v;
  v.kind_ = VariantKind::Array;
  v.shared_ = rep.release();
  return v;
}

Variant Variant::Object(void* object) noexcept {
  Variant v;
  v.kind_ = VariantKind::Object;
  v.object_ = object;
  return v;
}

// `other` may live inside the array this value releases (「A := A[1]」):
// take its contents before releasing.
Variant& Variant::AssignShared(const Variant& other) noexcept {
  if (this == &other) return *this;
  const VariantKind kind = other.kind_;
  const uint64_t bits = other.bits_;
  other.AddRef();
  if (IsShared()) Release();
  kind_ = kind;
  bits_ = bits;
  return *this;
}

Variant& Variant::MoveShared(Variant&& other) noexcept {
  if (this == &other) return *this;
  const VariantKind kind = other.kind_;
  const uint64_t bits = other.bits_;
  other.kind_ = VariantKind::Empty;
  if (IsShared()) Release();
  kind_ = kind;
  bits_ = bits;
  return *this;
}

void Variant::Release() noexcept {
  variant_detail::Shared* shared = shared_;
  VariantKind kind = kind_;
  kind_ = VariantKind::Empty;
  if (shared == nullptr) return;
  if (--shared->refs != 0) return;
  if (kind == VariantKind::String)
    FreeString(static_cast<StringRep*>(shared));
  else
    FreeArrayTree(static_cast<ArrayRep*>(shared));
}

// Frees an array and, without recursion, every array that only it held, so
// that deeply nested arrays can not overflow the stack.
void Variant::FreeArrayTree(ArrayRep* root) noexcept {
  std::vector<ArrayRep*> pending{root};
  while (!pending.empty()) {
    ArrayRep* rep = pending.back();
    pending.pop_back();
    for (Variant& item : rep->items) {
      if (item.kind_ != VariantKind::Array) continue;
      auto* inner = static_cast<ArrayRep*>(item.shared_);
      item.kind_ = VariantKind::Empty;  // its reference is dropped here
      if (--inner->refs == 0) pending.push_back(inner);
    }
    Refund(ArrayBytes(rep->items.size()));
    delete rep;
  }
}

const char* Variant::KindName(VariantKind kind) {
  switch (kind) {
    case VariantKind::Empty: return "Empty";
    case VariantKind::Null: return "Null";
    case VariantKind::Integer: return "Integer";
    case VariantKind::Real: return "Double";
    case VariantKind::Boolean: return "Boolean";
    case VariantKind::Object: return "Object";
    case VariantKind::String: return "String";
    case VariantKind::Array: return "Array Variant";
  }
  return "Unknown";
}

double Variant::ToReal() const {
  switch (kind_) {
    case VariantKind::Integer: return int_;
    case VariantKind::Real: return real_;
    case VariantKind::Boolean: return bool_ ? -1.0 : 0.0;
    case VariantKind::String:
      if (std::optional<double> value = TextToReal(Gbk())) return *value;
      break;
    default: break;
  }
  ThrowCast(kind_, "Double");
}

int32_t Variant::ToInteger() const {
  double value = 0;
  switch (kind_) {
    case VariantKind::Integer: return int_;
    case VariantKind::Boolean: return bool_ ? -1 : 0;
    case VariantKind::Real: value = real_; break;
    case VariantKind::String: {
      std::optional<double> parsed = TextToReal(Gbk());
      if (!parsed) ThrowCast(kind_, "Integer");
      value = *parsed;
      break;
    }
    default: ThrowCast(kind_, "Integer");
  }
  if (!(std::fabs(value) < 4294967296.0)) throw EVariantError(msg::kVariantOverflow);
  int64_t rounded = Round(value);
  if (rounded < INT32_MIN || rounded > INT32_MAX) throw EVariantError(msg::kVariantOverflow);
  return static_cast<int32_t>(rounded);
}

bool Variant::ToBoolean() const {
  switch (kind_) {
    case VariantKind::Boolean: return bool_;
    case VariantKind::Integer: return int_ != 0;
    case VariantKind::Real: return real_ != 0;
    case VariantKind::String: {
      std::string_view text = TrimBlanks(Gbk());
      if (SameText(text, "True")) return true;
      if (SameText(text, "False")) return false;
      if (std::optional<double> value = TextToReal(text)) return *value != 0;
      break;
    }
    default: break;
  }
  ThrowCast(kind_, "Boolean");
}

std::string Variant::ToText() const {
  switch (kind_) {
    case VariantKind::Empty:
    case VariantKind::Null:
    case VariantKind::Object: return {};
    case VariantKind::Integer: {
      char buffer[16];
      auto end = std::to_chars(buffer, buffer + sizeof buffer, int_).ptr;
      return std::string(buffer, end);
    }
    case VariantKind::Real: return FloatToStr(real_);
    case VariantKind::Boolean: return bool_ ? "True" : "False";
    case VariantKind::String: return std::string(Gbk());
    case VariantKind::Array: break;
  }
  ThrowCast(kind_, "String");
}

std::string Variant::ToUtf8() const {
  // Only a string can hold other than ASCII.
  return kind_ == VariantKind::String ? GbkToUtf8(Gbk()) : ToText();
}

const ArrayRep& Variant::CheckedArray() const {
  if (kind_ != VariantKind::Array) throw EVariantError(msg::kInvalidVariantOp);
  return *static_cast<const ArrayRep*>(shared_);
}

ArrayRep& Variant::MutableArray() {
  CheckedArray();
  auto* rep = static_cast<ArrayRep*>(shared_);
  if (rep->refs == 1) return *rep;
  Charge charge(ArrayBytes(rep->items.size()));
  auto copy = std::make_unique<ArrayRep>();
  copy->items = rep->items;
  charge.Keep();
  Release();
  kind_ = VariantKind::Array;
  shared_ = copy.get();
  return *copy.release();
}

int32_t Variant::ArrayHigh() const {
  return static_cast<int32_t>(CheckedArray().items.size()) - 1;
}

const Variant& Variant::ArrayItem(int32_t index) const {
  const ArrayRep& rep = CheckedArray();
  if (index < 0 || static_cast<size_t>(index) >= rep.items.size())
    throw EVariantError(msg::kArrayBounds);
  return rep.items[static_cast<size_t>(index)];
}

void Variant::SetArrayItem(int32_t index, Variant value) {
  const ArrayRep& checked = CheckedArray();
  if (index < 0 || static_cast<size_t>(index) >= checked.items.size())
    throw EVariantError(msg::kArrayBounds);
  MutableArray().items[static_cast<size_t>(index)] = std::move(value);
}

}  // namespace vornak
