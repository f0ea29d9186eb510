// TTxReader: the reading rules of the object stream.
#include "persist/object/tx_reader.h"

#include <algorithm>
#include <optional>

#include "persist/object/class_registry.h"
#include "persist/stream/ident_maps.h"
#include "persist/object/loading.h"
#include "persist/object/picture.h"
#include "persist/object/rv_persistent.h"
#include "persist/object/same_persistent_list.h"
#include "persist/text/persist_texts.h"
#include "persist/object/string_list.h"
#include "persist/text/text_codec.h"
#include "persist/object/undo_save_list.h"

namespace vornak {
namespace {

[[noreturn]] void InvalidValue() { throw EPropertyError(std::string(texts::kInvalidPropertyValue)); }

bool IsIntegerType(ValueType t) { return t == ValueType::Int8 || t == ValueType::Int16 || t == ValueType::Int32; }
bool IsIdentType(ValueType t) {
  return t == ValueType::Ident || t == ValueType::False || t == ValueType::True || t == ValueType::Nil;
}
bool IsStringType(ValueType t) { return t == ValueType::String || t == ValueType::LString; }

// A new object of cls; a class that cannot be created is a property error.
std::unique_ptr<TPersistent> CreateFresh(const ClassInfo& cls) {
  try {
    return cls.Create(nullptr);
  } catch (const EFilerError& e) {
    throw EPropertyError(e.what());
  }
}

}  // namespace

// Class names repeat from item to item: each is looked up once per reader.
const ClassInfo& TTxReader::FindStoredClass(std::string_view name) {
  auto it = classes_.find(name);
  if (it == classes_.end()) it = classes_.emplace(std::string(name), FindClass(name)).first;
  if (!it->second) throw EClassNotFound(FormatMessage(texts::kClassNotFound.data(), std::string(name).c_str()));
  return *it->second;
}

TTxReader::TTxReader(std::string_view bytes) : in_(bytes) {}

TTxReader::~TTxReader() = default;

// ---- Object blocks

// header -> List "TPF0" ShortStr(class)
std::string TTxReader::ReadObjectHeader() {
  if (in_.ReadByte() != static_cast<uint8_t>(ValueType::List)) throw EFilerError(std::string(texts::kInvalidFormat));
  in_.ReadSignature();
  return in_.ReadShortStr();
}

void TTxReader::ReadRoot(TPersistent& obj) {
  LoadingScope loading;
  ReadObjectHeader();
  ReadObjectBody(obj);
}

std::unique_ptr<TPersistent> TTxReader::ReadRoot() {
  LoadingScope loading;
  std::string className = ReadObjectHeader();
  std::unique_ptr<TPersistent> obj = FindStoredClass(className).Create(nullptr);
  ReadObjectBody(*obj);
  return obj;
}

// body -> [listFraming] property* Null, with obj's Lock set meanwhile
void TTxReader::ReadObjectBody(TPersistent& obj) {
  NestingLevel level(in_.NestingDepth());
  std::optional<LockScope> lock;
  if (auto* rv = dynamic_cast<TRvPersistent*>(&obj)) lock.emplace(*rv);
  if (in_.NextIsListFraming()) ReadListFramingBody(obj);
  while (!in_.EndOfList()) ReadProperty(obj);
  in_.ReadByte();
}

// A list stored as an object block: its framing in place of properties.
// The stream's framing decides how its items read; items that cannot go
// into obj are skipped.
void TTxReader::ReadListFramingBody(TPersistent& obj) {
  in_.ReadByte();
  bool undoSave = in_.ReadShortStrView() == kUndoSaveListIdent;
  in_.ReadShortStrView();
  auto* same = dynamic_cast<TRvSamePersistentList*>(&obj);
  auto* list = dynamic_cast<TRvUndoSavePersistentList*>(&obj);
  if (!undoSave && same) {
    ReadSameList(*same);
  } else if (undoSave && list) {
    ReadUndoSaveList(*list);
  } else {
    Drop(obj.ClassName(), undoSave ? kUndoSaveListIdent : kSameListIdent, std::string(texts::kInvalidPropertyValue));
    while (!in_.EndOfList()) {
      in_.ReadItemIndex(undoSave);
      if (undoSave) in_.ReadShortStrView();
      SkipItemBody();
    }
    in_.ReadByte();
  }
}

// ---- Properties

void TTxReader::ReadProperty(TPersistent& obj) {
  std::string_view path = in_.ReadShortStrView();
  size_t valueStart = in_.Position();
  try {
    ReadPropertyPath(obj, path);
  } catch (const EReadError&) {
    throw;
  } catch (const EFilerError&) {
    throw;
  } catch (const Error& e) {
    Drop(obj.ClassName(), path, e.what());
    in_.Seek(valueStart);
    in_.SkipValue();
  }
}

// path -> name ("." name)*: all but the last name are object-valued
// properties held by the object before them.
void TTxReader::ReadPropertyPath(TPersistent& obj, std::string_view path) {
  TPersistent* target = &obj;
  std::string_view rest = path;
  for (size_t dot = rest.find('.'); dot != std::string_view::npos; dot = rest.find('.')) {
    const PropertyInfo* prop = FindPropertyOf(*target, rest.substr(0, dot));
    if (!prop) throw EPropertyError(std::string(texts::kPropertyDoesNotExist));
    TPersistent* next = prop->Kind() == PropertyKind::Class ? prop->GetObject(*target) : nullptr;
    if (!next) throw EPropertyError(std::string(texts::kInvalidPropertyPath));
    target = next;
    rest.remove_prefix(dot + 1);
  }
  const PropertyInfo* prop = FindPropertyOf(*target, rest);
  if (prop && prop->Kind() != PropertyKind::Method) {
    ReadPropValue(*target, *prop);
  } else if (dynamic_cast<TRvStringList*>(target) || dynamic_cast<TRvPicture*>(target)) {
    ReadDefinedProperty(*target, rest);
  } else {
    throw EPropertyError(std::string(texts::kPropertyDoesNotExist));
  }
}

// Properties are stored in declaration order, so the one after the last
// found is tried first (exact spelling); then the case-insensitive search.
const PropertyInfo* TTxReader::FindPropertyOf(const TPersistent& obj, std::string_view name) {
  const ClassInfo& cls = obj.GetClassInfo();
  const auto& props = cls.Properties();
  if (&cls == hintClass_) {
    for (size_t i = hintIndex_; i < props.size() && i < hintIndex_ + 2; ++i) {
      if (props[i]->Name() == name) {
        hintIndex_ = i + 1;
        return props[i];
      }
    }
  }
  const PropertyInfo* prop = cls.FindProperty(name);
  if (prop) {
    hintClass_ = &cls;
    hintIndex_ = static_cast<size_t>(std::find(props.begin(), props.end(), prop) - props.begin()) + 1;
  }
  return prop;
}

// "Strings" of a string list, "Data" of a picture.
void TTxReader::ReadDefinedProperty(TPersistent& obj, std::string_view name) {
  definedName_ = name;
  definedConsumed_ = false;
  try {
    obj.DefineProperties(*this);
  } catch (...) {
    definedName_.clear();
    throw;
  }
  definedName_.clear();
  if (!definedConsumed_) throw EPropertyError(std::string(texts::kPropertyDoesNotExist));
}

void TTxReader::ReadPropValue(TPersistent& obj, const PropertyInfo& prop) {
  if (!prop.IsWritable()) throw EPropertyError(std::string(texts::kPropertyReadOnly));
  ValueType type = in_.NextValueType();
  switch (prop.Kind()) {
    case PropertyKind::Integer:
    case PropertyKind::Char:
    case PropertyKind::Enumeration:
    case PropertyKind::Set: ReadOrdinalValue(obj, prop); break;
    case PropertyKind::Float:
      if (type != ValueType::Extended && !IsIntegerType(type)) InvalidValue();
      prop.SetFloat(obj, in_.ReadExtended());
      break;
    case PropertyKind::String:
      if (!IsStringType(type)) InvalidValue();
      prop.SetString(obj, in_.ReadString());
      break;
    case PropertyKind::Class: ReadObjectValue(obj, prop); break;
    case PropertyKind::Method: throw EPropertyError(std::string(texts::kPropertyDoesNotExist));
  }
}

void TTxReader::ReadOrdinalValue(TPersistent& obj, const PropertyInfo& prop) {
  ValueType type = in_.NextValueType();
  switch (prop.Kind()) {
    case PropertyKind::Integer:
      if (IsIntegerType(type)) {
        prop.SetOrdinal(obj, in_.ReadInteger());
      } else if (IsIdentType(type)) {
        const IdentMapping* mapping = FindIdentMapping(prop.TypeName());
        std::optional<int32_t> value = mapping ? mapping->IdentToInt(in_.ReadIdent()) : std::nullopt;
        if (!value) InvalidValue();
        prop.SetOrdinal(obj, *value);
      } else {
        InvalidValue();
      }
      break;
    case PropertyKind::Char: {
      if (!IsStringType(type)) InvalidValue();
      std::string bytes = in_.ReadRawString();
      prop.SetOrdinal(obj, bytes.empty() ? 0 : static_cast<uint8_t>(bytes[0]));
      break;
    }
    case PropertyKind::Enumeration: {
      if (!IsIdentType(type)) InvalidValue();
      std::optional<int64_t> index = prop.MemberIndex(in_.ReadIdent());
      if (!index) InvalidValue();
      prop.SetOrdinal(obj, *index);
      break;
    }
    default:
      if (type != ValueType::Set) InvalidValue();
      prop.SetOrdinal(obj, ReadSet(prop));
      break;
  }
}

// Members outside bits 0..31 are dropped; an unknown member is an error.
int64_t TTxReader::ReadSet(const PropertyInfo& prop) {
  if (in_.ReadValueType() != ValueType::Set) InvalidValue();
  int64_t bits = 0;
  for (std::string_view name = in_.ReadShortStrView(); !name.empty(); name = in_.ReadShortStrView()) {
    std::optional<int64_t> index = prop.MemberIndex(name);
    if (!index) InvalidValue();
    if (*index >= 0 && *index < 32) bits |= int64_t{1} << *index;
  }
  return bits;
}

// nil; a list framing; a nested object; any other identifier changes nothing.
void TTxReader::ReadObjectValue(TPersistent& obj, const PropertyInfo& prop) {
  switch (in_.NextValueType()) {
    case ValueType::Nil:
      in_.ReadByte();
      prop.SetObject(obj, nullptr);
      return;
    case ValueType::Collection:  // no collections of the platform here
    case ValueType::False:
    case ValueType::True: in_.SkipValue(); return;
    case ValueType::Ident: break;
    default: InvalidValue();
  }
  in_.ReadByte();
  std::string_view ident = in_.ReadShortStrView();
  if (ident == kSameListIdent || ident == kUndoSaveListIdent) {
    std::string_view className = in_.ReadShortStrView();
    TPersistent* held = AssignFresh(obj, prop, className);
    auto* same = dynamic_cast<TRvSamePersistentList*>(held);
    auto* list = dynamic_cast<TRvUndoSavePersistentList*>(held);
    if (ident == kSameListIdent && same) {
      ReadSameList(*same);
    } else if (ident == kUndoSaveListIdent && list) {
      ReadUndoSaveList(*list);
    } else {
      InvalidValue();
    }
  } else if (ident == kPersistentIdent) {
    std::string className = ReadObjectHeader();
    TPersistent* held = AssignFresh(obj, prop, className);
    if (!held) InvalidValue();
    ReadObjectBody(*held);
  }
}

// The stored class must be the declared one or descend from it: a setter
// given another class would copy a foreign object into the held one.
TPersistent* TTxReader::AssignFresh(TPersistent& obj, const PropertyInfo& prop, std::string_view className) {
  const ClassInfo& stored = FindStoredClass(className);
  if (const ClassInfo* declared = prop.ObjectClass(); declared && !stored.InheritsFrom(*declared)) {
    throw EPropertyError(
        FormatMessage(texts::kValueClassRefused.data(), stored.Name().c_str(), declared->Name().c_str()));
  }
  std::unique_ptr<TPersistent> fresh = CreateFresh(stored);
  prop.SetObject(obj, fresh.get());
  fresh.reset();
  return prop.GetObject(obj);
}

// ---- Lists

void TTxReader::ReadSameList(TRvSamePersistentList& list) {
  ReadItems(list, false, [&list](std::string_view) { return CreateFresh(list.ItemClass()); });
}

// Each item names its class, which must be one the list accepts.
void TTxReader::ReadUndoSaveList(TRvUndoSavePersistentList& list) {
  ReadItems(list, true, [this, &list](std::string_view className) {
    const ClassInfo& cls = FindStoredClass(className);
    if (!list.AcceptsItemClass(cls)) {
      throw EPropertyError(
          FormatMessage(texts::kItemClassRefused.data(), cls.Name().c_str(), list.ClassName().c_str()));
    }
    return CreateFresh(cls);
  });
}

// items -> ([Integer] [ShortStr(class)] List property* Null)* Null.  An item
// whose class cannot be created is skipped; the others are added in order.
template <class CreateItem>
void TTxReader::ReadItems(TRvUndoSavePersistentList& list, bool withClassName, CreateItem create) {
  NestingLevel level(in_.NestingDepth());
  if (!in_.EndOfList()) list.Clear();
  for (int index = 0; !in_.EndOfList(); ++index) {
    in_.ReadItemIndex(withClassName);
    std::string_view className = withClassName ? in_.ReadShortStrView() : std::string_view();
    std::unique_ptr<TPersistent> created;
    try {
      created = create(className);
    } catch (const EReadError&) {
      throw;
    } catch (const Error& e) {
      Drop(list.ClassName(), "Items[" + std::to_string(index) + "]", e.what());
    }
    auto* item = dynamic_cast<TRvPersistent*>(created.get());
    if (!item) {
      SkipItemBody();
      continue;
    }
    {
      LockScope lock(*item);
      in_.ReadListBegin();
      while (!in_.EndOfList()) ReadProperty(*item);
      in_.ReadByte();
    }
    created.release();
    list.Add(std::unique_ptr<TRvPersistent>(item));
  }
  in_.ReadByte();
}

void TTxReader::SkipItemBody() {
  in_.ReadListBegin();
  while (!in_.EndOfList()) SkipProperty();
  in_.ReadByte();
}

void TTxReader::SkipProperty() {
  in_.ReadShortStrView();
  in_.SkipValue();
}

// ---- Defined properties

// The value is first measured (a broken stream fails here), then read from
// its own bytes, so an error inside it is a property error like any other.
void TTxReader::DefineProperty(std::string_view name, const ReadValue& read, const WriteValue&, bool) {
  if (definedName_.empty() || !SameText(name, definedName_)) return;
  definedConsumed_ = true;
  size_t start = in_.Position();
  in_.SkipValue();
  ValueReader value(in_.Bytes().substr(start, in_.Position() - start));
  try {
    read(value);
  } catch (const EReadError& e) {
    throw EPropertyError(e.what());
  }
}

void TTxReader::DefineBinaryProperty(std::string_view name, const ReadBinary& read, const WriteBinary&, bool) {
  if (definedName_.empty() || !SameText(name, definedName_)) return;
  definedConsumed_ = true;
  if (in_.NextValueType() != ValueType::Binary) InvalidValue();
  read(in_.ReadBinary());
}

void TTxReader::Drop(std::string_view objectName, std::string_view path, const std::string& message) {
  dropped_.push_back(FormatMessage(texts::kErrorReading.data(), std::string(objectName).c_str(),
                                   std::string(path).c_str(), message.c_str()));
}

}  // namespace vornak
