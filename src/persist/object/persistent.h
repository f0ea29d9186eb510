// TPersistent: the root of every object that can be streamed, assigned and
// described by published properties (data objects, string lists, pictures,
// fonts and pens).  TFiler: what a class's own streamed properties see of the
// object writer or reader.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vornak {

class ClassInfo;
class ValueReader;
class ValueWriter;

// The object writer or reader as a class's DefineProperties sees it.  The
// writer calls `write` when hasData is true; the reader calls `read` only for
// the property whose name it is reading.
class TFiler {
 public:
  using ReadValue = std::function<void(ValueReader&)>;
  using WriteValue = std::function<void(ValueWriter&)>;
  using ReadBinary = std::function<void(std::string_view bytes)>;
  using WriteBinary = std::function<void(std::string& bytes)>;

  virtual ~TFiler() = default;
  virtual void DefineProperty(std::string_view name, const ReadValue& read, const WriteValue& write,
                              bool hasData) = 0;
  virtual void DefineBinaryProperty(std::string_view name, const ReadBinary& read,
                                    const WriteBinary& write, bool hasData) = 0;
};

// Root of the streamable classes.  Each class names itself and its published
// properties through GetClassInfo (see class_info.h).
class TPersistent {
 public:
  TPersistent() = default;
  virtual ~TPersistent() = default;
  TPersistent(const TPersistent&) = delete;
  TPersistent& operator=(const TPersistent&) = delete;

  static const ClassInfo& StaticClassInfo();
  virtual const ClassInfo& GetClassInfo() const;
  const std::string& ClassName() const;
  bool InheritsFrom(const ClassInfo& cls) const;
  template <class T>
  bool InheritsFrom() const { return InheritsFrom(T::StaticClassInfo()); }

  // Copies this object's content into dest when it knows dest's class;
  // otherwise does nothing (no error for unrelated classes).
  virtual void AssignTo(TPersistent& dest) const;
  // Asks source to copy itself into this object.
  void Assign(const TPersistent& source) { if (&source != this) source.AssignTo(*this); }
  // Declares the class's own streamed properties (not published ones).
  virtual void DefineProperties(TFiler& filer);
};

}  // namespace vornak
