// TRvPersistent: the root of every data class.  It knows its Owner (not
// owned), carries the Lock flag set while it is filled or copied into, and
// declares the virtual operations that lists, the property tree, the
// inspector and the snapshot form rely on.
#pragma once

#include <cstdint>
#include <string>

#include "persist/object/class_info.h"
#include "persist/object/persistent.h"

namespace vornak {

class TCustomNodeItem;
class ValueReader;
class ValueWriter;

// What an object tells the inspector about editing one of its values.
struct TEditInfo {
  int32_t Kind = 0;
  std::string Text;
};

class TRvPersistent : public TPersistent {
  VORNAK_CLASS(TRvPersistent)

 public:
  // The virtual constructor Create(owner): descendants take the same argument.
  explicit TRvPersistent(TRvPersistent* owner = nullptr) : owner_(owner) {}

  // The object that holds this one (a list, a record, a document) or null.
  TRvPersistent* Owner() const { return owner_; }
  void SetOwner(TRvPersistent* owner) { owner_ = owner; }
  // While set, captions are stored without checks and notifications stop.
  uint8_t Lock() const { return lock_; }
  void SetLock(uint8_t lock) { lock_ = lock; }
  // When non-empty the property tree shows GetLabelText instead of a name.
  const std::string& Label() const { return label_; }
  void SetLabel(std::string label) { label_ = std::move(label); }

  // Defines "P", the snapshot form (ReadData / WriteData).  The object
  // stream leaves it out of files; only the clipboard's TRvList uses its own.
  void DefineProperties(TFiler& filer) override;

  virtual std::string GetCaption() const { return {}; }
  virtual std::string GetDescription() const { return GetCaption(); }
  virtual void SetDescription(const std::string&) {}
  virtual int32_t GetImageIndex() const { return 0; }
  virtual std::string GetLabelText() const { return {}; }
  // Called by a tree node whose Data is this object.
  virtual void SetNodeValue(TCustomNodeItem&) {}
  // Property tree: one node under parentNode for the published property
  // propInfo of instance (see property_tree.cpp).
  virtual void AddPropertyNode(TPersistent& instance, const PropertyInfo& propInfo,
                               TCustomNodeItem& parentNode);
  // Snapshot form: each class reads its fields in the order it writes them,
  // after its base class's.
  virtual void ReadData(ValueReader& reader);
  virtual void WriteData(ValueWriter& writer) const;
  virtual void Changing() {}
  // Unless loading: Changing, then NotifyChanged.
  virtual void Changed();
  virtual void NotifyChanged() { Changing(); }
  // Called after the object has been filled from a snapshot.
  virtual void Loaded() { Changed(); }
  // May normalise caption; false refuses the new caption.
  virtual bool CanSetCaption(std::string& caption);
  // Property tree: the nodes of every published property except methods
  // whose name is not hidden.
  virtual void AddPropertyNodes(TCustomNodeItem& parentNode);
  virtual void GetPropertyText(const std::string& name, std::string& text) const { text = name; }
  virtual void GetPropertyHint(const std::string& name, std::string& text) const { text = name; }
  virtual int32_t GetEditKind() const { return 0; }
  virtual int32_t GetEditInfo(int32_t index, TEditInfo& info) const;
  virtual int32_t EditKind() const { return GetEditKind(); }
  virtual int32_t EditInfo(int32_t index, TEditInfo& info) const { return GetEditInfo(index, info); }

 private:
  TRvPersistent* owner_;  // not owned
  uint8_t lock_ = 0;
  std::string label_;
};

// Sets an object's Lock for a scope and puts the previous value back on every
// exit, also when the filling throws.
class LockScope {
 public:
  explicit LockScope(TRvPersistent& obj) : obj_(obj), previous_(obj.Lock()) { obj.SetLock(1); }
  ~LockScope() { obj_.SetLock(previous_); }
  LockScope(const LockScope&) = delete;
  LockScope& operator=(const LockScope&) = delete;

 private:
  TRvPersistent& obj_;
  uint8_t previous_;
};

}  // namespace vornak
