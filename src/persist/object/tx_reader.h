// TTxReader: reads an object stream into an object tree, driven by the
// published properties of its classes (layout in tx_writer.h).
//
// Reading is tolerant: an error in one property ("Property does not exist",
// "Invalid property value", a class that is not registered ...) is dropped
// with its message ("Error reading TFoo.Bar: ...") and the whole value is
// skipped, so files of other versions load.  A list item of a class the list
// does not accept is dropped the same way ("Error reading TList.Items[2]:
// Class TFoo cannot be an item of TList"), and so is an object property's
// value of a class outside the declared one ("Class TFoo is not a TBar").
// Only a broken stream ("Stream read error", "Invalid stream format") or an
// unknown root class fails the read.  Every length is checked against the
// bytes that remain.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "persist/text/errors.h"
#include "persist/object/persistent.h"
#include "persist/object/property_info.h"
#include "persist/stream/value_stream.h"

namespace vornak {

class TRvSamePersistentList;
class TRvUndoSavePersistentList;

// An error in one property's value: dropped by ReadProperty.
class EPropertyError : public Error {
 public:
  using Error::Error;
};

class TTxReader : public TFiler {
 public:
  // Reads from `bytes`, which must outlive the reader.
  explicit TTxReader(std::string_view bytes);
  ~TTxReader() override;

  // Reads one object block into obj (with the Loading flag set).
  void ReadRoot(TPersistent& obj);
  // Creates the object from the stored class name with Create(nil) and reads
  // it; EClassNotFound ("Class %s not found") when the name is unknown.
  std::unique_ptr<TPersistent> ReadRoot();

  // One property (name and value) of obj; its errors are dropped.
  void ReadProperty(TPersistent& obj);
  // The value of prop; throws EPropertyError and the like.
  void ReadPropValue(TPersistent& obj, const PropertyInfo& prop);
  void ReadSameList(TRvSamePersistentList& list);
  void ReadUndoSaveList(TRvUndoSavePersistentList& list);
  // A Set value as the bit mask of prop's members.
  int64_t ReadSet(const PropertyInfo& prop);
  void SkipValue() { in_.SkipValue(); }
  void SkipProperty();

  // The messages of the errors that reading dropped, in order.
  const std::vector<std::string>& DroppedErrors() const { return dropped_; }
  ValueReader& Reader() { return in_; }

  // Answer only to the defined property whose name is being read.
  void DefineProperty(std::string_view name, const ReadValue& read, const WriteValue& write, bool hasData) override;
  void DefineBinaryProperty(std::string_view name, const ReadBinary& read, const WriteBinary& write,
                            bool hasData) override;

 private:
  std::string ReadObjectHeader();
  void ReadObjectBody(TPersistent& obj);
  void ReadListFramingBody(TPersistent& obj);
  void ReadPropertyPath(TPersistent& obj, std::string_view path);
  const PropertyInfo* FindPropertyOf(const TPersistent& obj, std::string_view name);
  const ClassInfo& FindStoredClass(std::string_view name);
  void ReadDefinedProperty(TPersistent& obj, std::string_view name);
  void ReadOrdinalValue(TPersistent& obj, const PropertyInfo& prop);
  void ReadObjectValue(TPersistent& obj, const PropertyInfo& prop);
  // Gives prop a fresh object of the named class (through its setter) and
  // returns the object the property then holds.
  TPersistent* AssignFresh(TPersistent& obj, const PropertyInfo& prop, std::string_view className);
  template <class CreateItem>
  void ReadItems(TRvUndoSavePersistentList& list, bool withClassName, CreateItem create);
  void SkipItemBody();
  void Drop(std::string_view objectName, std::string_view path, const std::string& message);

  ValueReader in_;
  std::string definedName_;  // the defined property being read ("Strings")
  bool definedConsumed_ = false;
  std::vector<std::string> dropped_;
  const ClassInfo* hintClass_ = nullptr;  // where the last property was found
  size_t hintIndex_ = 0;                  // the property after it
  std::map<std::string, const ClassInfo*, std::less<>> classes_;  // null: not registered
};

}  // namespace vornak
