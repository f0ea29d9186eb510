// TUndoStack: bounded stacks of undo and redo snapshots of one object or one
// plain list of objects.  Disabled when created; while disabled every
// operation does nothing.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "persist/object/snapshot.h"

namespace vornak {

class TUndoStack {
 public:
  static constexpr size_t kMaxUndo = 10;  // the oldest goes first
  static constexpr size_t kMaxRedo = 20;  // at the limit the two oldest go

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  // Frees every snapshot of both stacks.
  void Clear();
  size_t UndoCount() const { return undo_.size(); }
  size_t RedoCount() const { return redo_.size(); }

  // Pushes a snapshot of obj.
  void SaveUndo(const TRvPersistent& obj);
  void SaveUndo(const PersistentList& list);
  void SaveRedo(const TRvPersistent& obj);
  void SaveRedo(const PersistentList& list);
  // Saves a redo snapshot of the present state, then restores the newest
  // undo snapshot (if any) and moves it onto the redo stack.
  void Undo(TRvPersistent& obj);
  void Undo(PersistentList& list);
  // With at least two redo snapshots: restores the second newest, frees it
  // and moves the newest back onto the undo stack.
  void Redo(TRvPersistent& obj);
  void Redo(PersistentList& list);

 private:
  template <class Target> void UndoInto(Target& target);
  template <class Target> void RedoInto(Target& target);
  void PushUndo(std::string snapshot);
  void PushRedo(std::string snapshot);

  // Vectors, not deques: every list and tree node holds a stack, most never
  // push, and an empty vector allocates nothing.
  std::vector<std::string> undo_;  // oldest first
  std::vector<std::string> redo_;
  bool enabled_ = false;
};

}  // namespace vornak
