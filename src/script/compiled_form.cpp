// Writing and reading the compiled form of a script (layout in the header).
#include "script/compiled_form.h"

#include <cstring>

#include "script/script_errors.h"
#include "script/script_texts.h"

namespace vornak {
namespace {

void PutInt32(std::string& out, int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
}

void PutConstant(std::string& out, const ConstValue& value) {
  out.push_back(static_cast<char>(value.index() + 1));  // the tag
  if (auto* i = std::get_if<int32_t>(&value)) {
    PutInt32(out, *i);
  } else if (auto* d = std::get_if<double>(&value)) {
    char bytes[8];
    std::memcpy(bytes, d, 8);
    out.append(bytes, 8);
  } else if (auto* s = std::get_if<std::string>(&value)) {
    if (s->size() > kMaxStringConst) throw ECompilerError(script_texts::kBadCompiledForm);
    out.push_back(static_cast<char>(s->size()));
    out.append(*s);
  } else {
    out.push_back(std::get<bool>(value) ? 1 : 0);
  }
}

// A cursor over the bytes; running out is the loader's one error.
class FormReader {
 public:
  explicit FormReader(std::string_view bytes) : data_(bytes) {}

  std::string_view Take(size_t count) {
    if (count > data_.size() - pos_) Fail();
    std::string_view piece = data_.substr(pos_, count);
    pos_ += count;
    return piece;
  }
  uint8_t Byte() { return static_cast<uint8_t>(Take(1)[0]); }
  int32_t Int32() {
    std::string_view b = Take(4);
    uint32_t bits = 0;
    for (int i = 3; i >= 0; --i) bits = (bits << 8) | static_cast<uint8_t>(b[i]);
    return static_cast<int32_t>(bits);
  }
  // A count of items of at least minSize bytes each that can still follow.
  size_t Count(size_t minSize) {
    int32_t count = Int32();
    if (count < 0 || static_cast<size_t>(count) > (data_.size() - pos_) / minSize) Fail();
    return static_cast<size_t>(count);
  }
  [[noreturn]] static void Fail() { throw ECompilerError(script_texts::kBadCompiledForm); }

 private:
  std::string_view data_;
  size_t pos_ = 0;
};

ConstValue ReadConstant(FormReader& in) {
  switch (static_cast<ConstTag>(in.Byte())) {
    case ConstTag::Integer:
      return in.Int32();
    case ConstTag::Real: {
      double d;
      std::memcpy(&d, in.Take(8).data(), 8);
      return d;
    }
    case ConstTag::String: {
      size_t length = in.Byte();
      return std::string(in.Take(length));
    }
    case ConstTag::Boolean:
      return in.Byte() != 0;
  }
  FormReader::Fail();
}

}  // namespace

std::string WriteCompiledForm(const CompiledForm& form) {
  std::string out;
  PutInt32(out, static_cast<int32_t>(form.constants.size()));
  for (const ConstValue& value : form.constants) PutConstant(out, value);
  PutInt32(out, static_cast<int32_t>(form.labels.size()));
  for (int32_t position : form.labels) PutInt32(out, position);
  PutInt32(out, static_cast<int32_t>(form.instructions.size()));
  for (const Instruction& ins : form.instructions) {
    PutInt32(out, ins.a);
    PutInt32(out, ins.b);
    PutInt32(out, ins.op);
  }
  return out;
}

CompiledForm ReadCompiledForm(std::string_view bytes) {
  FormReader in(bytes);
  CompiledForm form;
  size_t count = in.Count(2);
  form.constants.reserve(count);
  for (size_t i = 0; i < count; ++i) form.constants.push_back(ReadConstant(in));
  count = in.Count(4);
  form.labels.reserve(count);
  for (size_t i = 0; i < count; ++i) form.labels.push_back(in.Int32());
  count = in.Count(12);
  form.instructions.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    Instruction ins;
    ins.a = in.Int32();
    ins.b = in.Int32();
    ins.op = in.Int32();
    form.instructions.push_back(ins);
  }
  return form;
}

}  // namespace vornak
