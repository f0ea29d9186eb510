// TTxWriter: writes an object tree as an object stream, driven by the
// published properties of its classes.
//
//   object      := List "TPF0" ShortStr(class) body Null
//   body        := sameList | undoSaveList | property*
//   property    := ShortStr(prefix + name) value
//   nested      := Ident "vaPersistent" object
//   sameList    := Ident "vaSameList" ShortStr(class) (List property* Null)* Null
//   undoSaveList:= Ident "vaUndoSaveList" ShortStr(class) (ShortStr(itemClass) List property* Null)* Null
//
// An object-valued property holding a TPersistent that is no TRvPersistent
// (string list, font, pen, brush) is written inline: its properties under the
// prefix "Name." ("Font.Color").
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "persist/object/persistent.h"
#include "persist/object/property_info.h"
#include "persist/stream/value_stream.h"

namespace vornak {

class TRvSamePersistentList;
class TRvUndoSavePersistentList;

class TTxWriter : public TFiler {
 public:
  // Appends to `out`.
  explicit TTxWriter(std::string& out);
  ~TTxWriter() override;

  // One object block (root or nested).  A document nested deeper than
  // readers take throws ENestingTooDeep (see kMaxNestingDepth).
  void WriteObject(const TPersistent& obj);
  void WriteProperties(const TPersistent& obj);
  void WriteProperty(const TPersistent& obj, const PropertyInfo& prop);
  // The current path prefix followed by name, as a ShortStr.
  void WritePropName(std::string_view name);
  void WriteSameList(const TRvSamePersistentList& list);
  void WriteUndoSaveList(const TRvUndoSavePersistentList& list);

  void DefineProperty(std::string_view name, const ReadValue& read, const WriteValue& write, bool hasData) override;
  void DefineBinaryProperty(std::string_view name, const ReadBinary& read, const WriteBinary& write,
                            bool hasData) override;

 private:
  void WriteOrdinal(const TPersistent& obj, const PropertyInfo& prop);
  void WriteObjectProperty(const TPersistent& obj, const PropertyInfo& prop);
  // True when a zero float or an empty string may be left out: a fresh
  // object of obj's class has the same value.
  bool FreshHasSameFloat(const TPersistent& obj, const PropertyInfo& prop, Extended value);
  bool FreshHasSameString(const TPersistent& obj, const PropertyInfo& prop, const std::string& value);
  const TPersistent* FreshObject(const ClassInfo& cls);

  ValueWriter out_;
  std::string prefix_;  // "Font." while writing an inline object's properties
  int depth_ = 0;       // nesting of object blocks and list framings (NestingLevel)
  // One fresh object per class, created on first need (null when the class
  // cannot be created).
  std::map<const ClassInfo*, std::unique_ptr<TPersistent>> fresh_;
};

}  // namespace vornak
