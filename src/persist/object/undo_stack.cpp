// TUndoStack: the snapshot stacks and their limits.
#include "persist/object/undo_stack.h"

namespace vornak {

void TUndoStack::Clear() {
  undo_.clear();
  redo_.clear();
}

void TUndoStack::PushUndo(std::string snapshot) {
  // At the limit of 10 the oldest snapshot, at the front, is dropped before the new one is pushed,
  // so the count never goes above 10.
  if (undo_.size() >= kMaxUndo) undo_.erase(undo_.begin());
  undo_.push_back(std::move(snapshot));
}

// Every push onto the redo stack keeps the limit, also the move done by Undo.
void TUndoStack::PushRedo(std::string snapshot) {
  // Undo pushes redo snapshots in pairs (present state, then undone state), so two go at once: at
  // 20 the stack falls to 18, then 19 with the push.
  if (redo_.size() >= kMaxRedo) redo_.erase(redo_.begin(), redo_.begin() + 2);
  redo_.push_back(std::move(snapshot));
}

void TUndoStack::SaveUndo(const TRvPersistent& obj) {
  if (enabled_) PushUndo(TakeSnapshot(obj));
}

void TUndoStack::SaveUndo(const PersistentList& list) {
  if (enabled_) PushUndo(TakeSnapshot(list));
}

void TUndoStack::SaveRedo(const TRvPersistent& obj) {
  if (enabled_) PushRedo(TakeSnapshot(obj));
}

void TUndoStack::SaveRedo(const PersistentList& list) {
  if (enabled_) PushRedo(TakeSnapshot(list));
}

template <class Target>
void TUndoStack::UndoInto(Target& target) {
  if (!enabled_) return;
  SaveRedo(target);
  if (undo_.empty()) return;
  // The undo snapshot is restored before it leaves the stack, so a restore that throws keeps it
  // there.
  RestoreSnapshot(undo_.back(), target);
  std::string snapshot = std::move(undo_.back());
  undo_.pop_back();
  PushRedo(std::move(snapshot));
}

template <class Target>
void TUndoStack::RedoInto(Target& target) {
  if (!enabled_ || redo_.size() < 2) return;
  // The second newest redo snapshot is the state saved by the matching Undo; the newest, the
  // undone state, goes back onto the undo stack.
  RestoreSnapshot(redo_[redo_.size() - 2], target);
  std::string newest = std::move(redo_.back());
  redo_.pop_back();
  redo_.pop_back();
  PushUndo(std::move(newest));
}

void TUndoStack::Undo(TRvPersistent& obj) { UndoInto(obj); }
void TUndoStack::Undo(PersistentList& list) { UndoInto(list); }
void TUndoStack::Redo(TRvPersistent& obj) { RedoInto(obj); }
void TUndoStack::Redo(PersistentList& list) { RedoInto(list); }

}  // namespace vornak
