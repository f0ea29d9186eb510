// TTxWriter: the writing rules of the object stream.
#include "persist/object/tx_writer.h"

#include "persist/text/errors.h"
#include "persist/stream/ident_maps.h"
#include "persist/object/picture.h"
#include "persist/object/rv_persistent.h"
#include "persist/object/same_persistent_list.h"
#include "persist/text/persist_texts.h"
#include "persist/object/string_list.h"
#include "persist/object/undo_save_list.h"

namespace vornak {
namespace {

// Saves the path prefix and clears it for a nested framing; restores it on
// every exit.
class NestedFraming {
 public:
  // prefix_ is declared before saved_, so it binds first; saved_ then takes the string. The clear
  // is needed because a moved-from string holds a valid but unspecified value.
  explicit NestedFraming(std::string& prefix) : prefix_(prefix), saved_(std::move(prefix)) { prefix_.clear(); }
  ~NestedFraming() { prefix_ = std::move(saved_); }
  NestedFraming(const NestedFraming&) = delete;
  NestedFraming& operator=(const NestedFraming&) = delete;

 private:
  std::string& prefix_;
  std::string saved_;
};

}  // namespace

TTxWriter::TTxWriter(std::string& out) : out_(out) {}

TTxWriter::~TTxWriter() = default;

void TTxWriter::WriteObject(const TPersistent& obj) {
  NestingLevel level(depth_);
  // A nested object block starts its property names without a prefix. Otherwise an enclosing
  // inline "Name." path would be written before every name inside it.
  NestedFraming framing(prefix_);
  // The layout is List, signature, ShortStr class name: the same order TTxReader::ReadObjectHeader
  // reads.
  out_.WriteListBegin();
  out_.WriteSignature();
  out_.WriteShortStr(obj.ClassName());
  // The two list classes write their framing in place of properties. Its own Null ends the items,
  // and the block's Null follows it.
  if (auto* same = dynamic_cast<const TRvSamePersistentList*>(&obj))
    WriteSameList(*same);
  else if (auto* list = dynamic_cast<const TRvUndoSavePersistentList*>(&obj))
    WriteUndoSaveList(*list);
  else
    WriteProperties(obj);
  out_.WriteListEnd();
}

void TTxWriter::WriteProperties(const TPersistent& obj) {
  for (const PropertyInfo* prop : obj.GetClassInfo().Properties()) {
    // Only properties that are both writable and stored are written; the reader refuses read-only
    // ones anyway.
    if (prop->IsWritable() && prop->IsStored(obj)) WriteProperty(obj, *prop);
  }
  // Only these two classes' own properties belong in files; the snapshot
  // "P" of the data classes does not.
  if (dynamic_cast<const TRvStringList*>(&obj) || dynamic_cast<const TRvPicture*>(&obj))
    const_cast<TPersistent&>(obj).DefineProperties(*this);
}

void TTxWriter::WriteProperty(const TPersistent& obj, const PropertyInfo& prop) {
  switch (prop.Kind()) {
    case PropertyKind::Integer:
    case PropertyKind::Char:
    case PropertyKind::Enumeration:
    case PropertyKind::Set: WriteOrdinal(obj, prop); break;
    case PropertyKind::Float: {
      Extended value = prop.GetFloat(obj);
      // A zero is left out only when a fresh object of the same class also holds exactly zero.
      // Nonzero values are always written, and so are zeros of classes that cannot be created.
      if (value == 0 && FreshHasSameFloat(obj, prop, value)) return;
      WritePropName(prop.Name());
      out_.WriteExtended(value);
      break;
    }
    case PropertyKind::String: {
      std::string value = prop.GetString(obj);
      // An empty string is left out only when a fresh object's value is also empty.
      if (value.empty() && FreshHasSameString(obj, prop, value)) return;
      WritePropName(prop.Name());
      out_.WriteString(value);
      break;
    }
    case PropertyKind::Class: WriteObjectProperty(obj, prop); break;
    case PropertyKind::Method: break;
  }
}

void TTxWriter::WriteOrdinal(const TPersistent& obj, const PropertyInfo& prop) {
  int64_t value = prop.GetOrdinal(obj);
  // A value equal to the declared default is omitted. Without a default, every value is written, 0
  // included.
  if (prop.Default() && *prop.Default() == value) return;
  WritePropName(prop.Name());
  switch (prop.Kind()) {
    case PropertyKind::Integer: {
      const IdentMapping* mapping = FindIdentMapping(prop.TypeName());
      std::optional<std::string> ident;
      // When an ident mapping exists for the type name and knows the value, the identifier is
      // written; otherwise the value is written as an integer truncated to int32.
      if (mapping) ident = mapping->IntToIdent(static_cast<int32_t>(value));
      if (ident)
        out_.WriteIdent(*ident);
      else
        out_.WriteInteger(static_cast<int32_t>(value));
      break;
    }
    case PropertyKind::Char: out_.WriteRawString(std::string(1, static_cast<char>(value))); break;
    case PropertyKind::Enumeration: {
      const auto& members = prop.MemberNames();
      // A value with no member name is written as a plain integer.
      if (value >= 0 && static_cast<size_t>(value) < members.size())
        out_.WriteIdent(members[static_cast<size_t>(value)]);
      else
        out_.WriteInteger(static_cast<int32_t>(value));
      break;
    }
    default: {
      std::vector<std::string> names;
      const auto& members = prop.MemberNames();
      // Only bits 0..31 that have a member name are written: the value 5 with members {A, B, C}
      // gives [A, C].
      for (size_t bit = 0; bit < members.size() && bit < 32; ++bit)
        if ((value >> bit) & 1) names.push_back(members[bit]);
      out_.WriteSet(names);
      break;
    }
  }
}

// nil; a same list; an undo-save list; a nested object; or, for any other
// persistent object, its properties inline under "Name.".
void TTxWriter::WriteObjectProperty(const TPersistent& obj, const PropertyInfo& prop) {
  const TPersistent* held = prop.GetObject(obj);
  if (!held) {
    WritePropName(prop.Name());
    out_.WriteValueType(ValueType::Nil);
  } else if (auto* same = dynamic_cast<const TRvSamePersistentList*>(held)) {
    WritePropName(prop.Name());
    // The framing follows the name directly. The prefix is cleared so the items' property names do
    // not carry the parent's path.
    NestedFraming framing(prefix_);
    WriteSameList(*same);
  } else if (auto* list = dynamic_cast<const TRvUndoSavePersistentList*>(held)) {
    WritePropName(prop.Name());
    NestedFraming framing(prefix_);
    WriteUndoSaveList(*list);
  } else if (dynamic_cast<const TRvPersistent*>(held)) {
    WritePropName(prop.Name());
    // kPersistentIdent tells the reader a full object block with its own header follows.
    out_.WriteIdent(kPersistentIdent);
    WriteObject(*held);
  } else {
    // Other objects are flattened: under property Font, the held object's Size is written as
    // "Font.Size", a path that TTxReader::ReadPropertyPath walks. The prefix is restored on both
    // normal and exceptional exit.
    std::string saved = prefix_;
    prefix_ += prop.Name();
    prefix_ += '.';
    try {
      WriteProperties(*held);
    } catch (...) {
      prefix_ = std::move(saved);
      throw;
    }
    prefix_ = std::move(saved);
  }
}

void TTxWriter::WritePropName(std::string_view name) {
  if (prefix_.empty()) {
    out_.WriteShortStr(name);
  } else {
    // The whole dotted path goes into a single ShortStr.
    out_.WriteShortStr(prefix_ + std::string(name));
  }
}

void TTxWriter::WriteSameList(const TRvSamePersistentList& list) {
  NestingLevel level(depth_);
  out_.WriteIdent(kSameListIdent);
  // Items carry no class name, because the reader creates each of them from ItemClass().
  out_.WriteShortStr(list.ClassName());
  for (int i = 0; i < list.Count(); ++i) {
    out_.WriteListBegin();
    WriteProperties(*list.Items(i));
    out_.WriteListEnd();
  }
  // This Null ends the item sequence.
  out_.WriteListEnd();
}

void TTxWriter::WriteUndoSaveList(const TRvUndoSavePersistentList& list) {
  NestingLevel level(depth_);
  out_.WriteIdent(kUndoSaveListIdent);
  out_.WriteShortStr(list.ClassName());
  for (int i = 0; i < list.Count(); ++i) {
    const TRvPersistent& item = *list.Items(i);
    // Each item's class name comes before its body, since items may differ in class; the reader
    // checks each one with AcceptsItemClass.
    out_.WriteShortStr(item.ClassName());
    out_.WriteListBegin();
    WriteProperties(item);
    out_.WriteListEnd();
  }
  out_.WriteListEnd();
}

void TTxWriter::DefineProperty(std::string_view name, const ReadValue&, const WriteValue& write, bool hasData) {
  // With no data, even the name is left out.
  if (!hasData) return;
  WritePropName(name);
  write(out_);
}

void TTxWriter::DefineBinaryProperty(std::string_view name, const ReadBinary&, const WriteBinary& write,
                                     bool hasData) {
  if (!hasData) return;
  WritePropName(name);
  std::string bytes;
  write(bytes);
  out_.WriteBinary(bytes);
}

// ---- Defaults of fresh objects

const TPersistent* TTxWriter::FreshObject(const ClassInfo& cls) {
  // try_emplace caches one entry per class, failures included. A class that cannot be created, or
  // whose Create throws, keeps a null entry and is never tried again.
  auto [it, inserted] = fresh_.try_emplace(&cls);
  if (inserted && cls.CanCreate()) {
    try {
      it->second = cls.Create(nullptr);
    } catch (const Error&) {
      it->second.reset();
    }
  }
  return it->second.get();
}

bool TTxWriter::FreshHasSameFloat(const TPersistent& obj, const PropertyInfo& prop, Extended value) {
  const TPersistent* fresh = FreshObject(obj.GetClassInfo());
  // With no fresh object the result is false, so the value gets written.
  return fresh && prop.GetFloat(*fresh) == value;
}

bool TTxWriter::FreshHasSameString(const TPersistent& obj, const PropertyInfo& prop, const std::string& value) {
  const TPersistent* fresh = FreshObject(obj.GetClassInfo());
  return fresh && prop.GetString(*fresh) == value;
}

}  // namespace vornak
