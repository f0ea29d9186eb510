// Variant: the script engine's value, a 16-byte tagged union of the kinds a
// script handles, with the language's arithmetic, comparison and conversion
// rules.  Texts are GBK bytes; copies share texts and arrays (arrays are
// copied on write), so copying a value never copies its contents.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace vornak {

// The kinds of value.  Dates are reals (days since 1899-12-30).  An object
// is a host object carried by pointer; operations treat it like Empty.
enum class VariantKind : uint8_t {
  Empty,    // no value: every arithmetic operation on it is an error
  Null,     // propagates through arithmetic
  Integer,  // 32-bit signed
  Real,     // IEEE double
  Boolean,
  Object,   // non-owning pointer to a host object
  String,   // GBK bytes, shared
  Array,    // elements 0..high, shared and copied on write
};

// The two-operand operators of the language.
enum class VariantOp : uint8_t { Add, Sub, Mul, IntDiv, Mod, Divide, Shl, Shr, Or, Xor, And };

namespace variant_detail {
// The script engine runs on one thread (its function, variable and hook
// tables are process-wide and unsynchronised), so values and their copies
// never cross threads and the counts need no atomic operations.
struct Shared {
  int32_t refs = 1;
};
// Header of a shared text; `capacity` bytes follow it in the same
// allocation, the first `size` of them the text.
struct StringRep : Shared {
  uint32_t size = 0;
  uint32_t capacity = 0;
  char* Bytes() { return reinterpret_cast<char*>(this + 1); }
};
struct ArrayRep;  // Shared + elements
}  // namespace variant_detail

class Variant {
 public:
  Variant() noexcept : kind_(VariantKind::Empty), bits_(0) {}
  Variant(int32_t value) noexcept : kind_(VariantKind::Integer), bits_(IntegerBits(value)) {}
  Variant(double value) noexcept : kind_(VariantKind::Real), real_(value) {}
  Variant(bool value) noexcept : kind_(VariantKind::Boolean), bits_(value ? 1 : 0) {}
  template <typename T>
  Variant(T*) = delete;  // would become a boolean: use Text() or Object()
  Variant(long double) = delete;  // narrow explicitly to double

  static Variant Null() noexcept;
  // A text from its GBK bytes.
  static Variant Text(std::string_view gbk);
  // A text of two parts joined, built in one allocation.
  static Variant Text(std::string_view first, std::string_view second);
  // A text from UTF-8 (host values, C++ literals), stored as GBK.
  static Variant FromUtf8(std::string_view utf8);
  // An array of high + 1 empty elements (0..high); high may be -1.
  // EVariantError "Out of memory" beyond kMaxArrayLength elements.
  static Variant NewArray(int32_t high);
  static Variant Object(void* object) noexcept;

  Variant(const Variant& other) noexcept : kind_(other.kind_), bits_(other.bits_) { AddRef(); }
  Variant(Variant&& other) noexcept : kind_(other.kind_), bits_(other.bits_) {
    other.kind_ = VariantKind::Empty;
  }
  // Values that share nothing are copied as bits, inline: the script
  // loop copies values all the time.
  Variant& operator=(const Variant& other) noexcept {
    if (!IsShared() && !other.IsShared()) {
      kind_ = other.kind_;
      bits_ = other.bits_;
      return *this;
    }
    return AssignShared(other);
  }
  Variant& operator=(Variant&& other) noexcept {
    if (!IsShared() && !other.IsShared()) {
      kind_ = other.kind_;
      bits_ = other.bits_;
      return *this;
    }
    return MoveShared(std::move(other));
  }
  // Replace the value in place (cheaper than assigning a new Variant).
  void SetInteger(int32_t value) noexcept {
    if (IsShared()) Release();
    kind_ = VariantKind::Integer;
    bits_ = IntegerBits(value);
  }
  void SetReal(double value) noexcept {
    if (IsShared()) Release();
    kind_ = VariantKind::Real;
    real_ = value;
  }
  void SetBoolean(bool value) noexcept {
    if (IsShared()) Release();
    kind_ = VariantKind::Boolean;
    bits_ = value ? 1 : 0;
  }
  ~Variant() {
    if (IsShared()) Release();
  }

  VariantKind Kind() const { return kind_; }
  bool IsEmpty() const { return kind_ == VariantKind::Empty; }
  bool IsNull() const { return kind_ == VariantKind::Null; }
  bool IsInteger() const { return kind_ == VariantKind::Integer; }
  bool IsReal() const { return kind_ == VariantKind::Real; }
  bool IsBoolean() const { return kind_ == VariantKind::Boolean; }
  bool IsString() const { return kind_ == VariantKind::String; }
  bool IsArray() const { return kind_ == VariantKind::Array; }
  bool IsObject() const { return kind_ == VariantKind::Object; }
  // Integer, Real or Boolean.
  bool IsNumber() const {
    return kind_ == VariantKind::Integer || kind_ == VariantKind::Real ||
           kind_ == VariantKind::Boolean;
  }

  // The payload of a value known to be of that kind (unchecked).
  int32_t IntegerValue() const { return int_; }
  double RealValue() const { return real_; }
  bool BooleanValue() const { return bool_; }
  void* ObjectValue() const { return kind_ == VariantKind::Object ? object_ : nullptr; }
  // The bytes of a String; empty for every other kind.
  std::string_view Gbk() const {
    if (kind_ != VariantKind::String || shared_ == nullptr) return {};
    auto* rep = static_cast<variant_detail::StringRep*>(shared_);
    return {rep->Bytes(), rep->size};
  }
  // Makes this value the text first + second.  A text this value holds
  // alone is rewritten in place when it has room (so 「S := S + X」 in a
  // loop appends without allocating); "Out of memory" as for Text.
  void SetText(std::string_view first, std::string_view second);

  // Conversions by the language's rules.  They throw EVariantError naming
  // both kinds ("Could not convert variant of type (String) into type
  // (Double)") when the value can not be converted.
  double ToReal() const;
  // Reals round to the nearest integer, halves to even; texts are read as
  // numbers and rounded the same way.
  int32_t ToInteger() const;
  bool ToBoolean() const;
  // The text form (GBK): integers in decimal, reals in general format with
  // up to 15 significant digits, booleans "True"/"False", Empty, Null and
  // objects "".  Arrays can not be converted.
  std::string ToText() const;
  std::string ToUtf8() const;

  // Elements of an Array.  Index errors are EVariantError "Variant or safe
  // array index out of bounds"; on a non-array, "Invalid variant operation".
  int32_t ArrayHigh() const;
  const Variant& ArrayItem(int32_t index) const;
  void SetArrayItem(int32_t index, Variant value);

  // The name of the kind in error messages: "Integer", "Double", "String"...
  static const char* KindName(VariantKind kind);
  const char* KindName() const { return KindName(kind_); }

  // Texts and arrays longer than this are refused ("Out of memory"), so
  // that one value can not take all the memory.  Many values still could:
  // what they hold together is bounded by a run's budget (run_budget.h).
  static constexpr size_t kMaxTextLength = size_t{64} << 20;
  static constexpr int32_t kMaxArrayLength = int32_t{4} << 20;

 private:
  // Integers and booleans are written as all eight bytes of bits_ in one
  // store: a copy reads bits_ whole, and a load that spans two smaller
  // stores stalls the processor (store forwarding fails).
  static constexpr uint64_t IntegerBits(int32_t value) { return static_cast<uint32_t>(value); }
  bool IsShared() const { return kind_ >= VariantKind::String; }
  void AddRef() const noexcept {
    if (IsShared() && shared_ != nullptr) ++shared_->refs;
  }
  void Release() noexcept;
  Variant& AssignShared(const Variant& other) noexcept;
  Variant& MoveShared(Variant&& other) noexcept;
  static void FreeArrayTree(variant_detail::ArrayRep* root) noexcept;
  variant_detail::ArrayRep& MutableArray();
  const variant_detail::ArrayRep& CheckedArray() const;

  VariantKind kind_;
  union {
    int32_t int_;
    double real_;
    bool bool_;
    void* object_;
    variant_detail::Shared* shared_;  // String and Array
    uint64_t bits_;
  };
};
static_assert(sizeof(Variant) == 16);
// int_ and bool_ are the low bytes of bits_.
static_assert(std::endian::native == std::endian::little);

// The bytes that the texts and arrays of all values hold (their storage and
// its headers), and the ceiling a run's budget puts on them
// (ByteLimitScope, run_budget.h).  Process-wide, like the reference counts.
struct ValueMemory {
  uint64_t held = 0;
  uint64_t ceiling = UINT64_MAX;  // making a text or array past it throws
  uint64_t budget = 0;            // the maxBytes that set the ceiling, for the message
};
ValueMemory& ScriptValueMemory();

// A op B by the operand kinds: integer, real, text or boolean arithmetic,
// Null when either side is Null, EVariantError when either side is Empty,
// an object or an array.  Integer results that overflow 32 bits become
// reals.  Faults: EMathError ("Division by zero", "Floating point division
// by zero", "Floating point overflow", "Invalid floating point operation").
Variant Arithmetic(VariantOp op, const Variant& a, const Variant& b);

// -A: unchanged when its text form is empty, otherwise the real 0 - A.
Variant Negate(const Variant& a);
// Not A: a boolean negated, Null kept, any other value's integer bits
// inverted; Empty is an error.
Variant LogicalNot(const Variant& a);

// "=" and "<>": the text forms compared byte by byte, so the integer 3, the
// real 3.0 and the text "3" are equal.
bool TextEqual(const Variant& a, const Variant& b);

// The ordering of "<", "<=", ">", ">=" by operand kinds: integers (with
// booleans as -1 and 0) as integers, reals and texts with numbers as reals,
// two texts by unsigned bytes, booleans False < True.  Empty and Null come
// before every other value (Empty before Null).  Arrays and objects are an
// error.  Returns -1, 0 or 1.
int CompareOrder(const Variant& a, const Variant& b);

// The test of a conditional jump: the value compares equal to False under
// CompareOrder (False, 0, 0.0, the text "False" or "0").
bool IsScriptFalse(const Variant& a);

}  // namespace vornak
