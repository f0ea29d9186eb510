// The compiled form of a script, as the compiler writes it and the runner
// loads it.  All integers are 32-bit little-endian:
//
//   form         := constants labels instructions
//   constants    := count:int32 constant*
//   constant     := tag:uint8 value
//                     tag 1 integer: int32
//                     tag 2 real:    8-byte IEEE double
//                     tag 3 string:  len:uint8 bytes[len]   (GBK, at most 255)
//                     tag 4 boolean: uint8 (0 or 1)
//   labels       := count:int32 position:int32*     (instruction indexes)
//   instructions := count:int32 (a:int32 b:int32 op:int32)*
//
// The tags are stored in compiled programs: they never change.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "script/opcodes.h"

namespace vornak {

enum class ConstTag : uint8_t { Integer = 1, Real = 2, String = 3, Boolean = 4 };

// A constant of a compiled program; the alternatives follow the tag order.
// Strings hold GBK bytes.
using ConstValue = std::variant<int32_t, double, std::string, bool>;
static_assert(std::variant_size_v<ConstValue> == 4, "one alternative per tag");

constexpr size_t kMaxStringConst = 255;  // the length byte of tag 3

struct CompiledForm {
  std::vector<ConstValue> constants;
  std::vector<int32_t> labels;  // instruction index of each label
  std::vector<Instruction> instructions;
  friend bool operator==(const CompiledForm&, const CompiledForm&) = default;
};

// The bytes of the compiled form.  Throws ECompilerError when a string
// constant is longer than kMaxStringConst bytes (the compiler checks first).
std::string WriteCompiledForm(const CompiledForm& form);

// Reads the compiled form.  Throws ECompilerError("读方法错") for an unknown
// tag, a count below zero or bytes that end early.  Reads only the layout:
// operand ranges are checked by the program that loads it.
CompiledForm ReadCompiledForm(std::string_view bytes);

}  // namespace vornak
