// TUndoStack: limits of both stacks, undo and redo of objects and of plain
// lists, and the disabled state.
#include "persist/object/undo_stack.h"

#include <gtest/gtest.h>

#include "persist/object/cap_persistent.h"
#include "persist/object/class_registry.h"

namespace vornak {
namespace {

class UndoStackTest : public testing::Test {
 protected:
  // Every test starts with recording switched on; DisabledStackDoesNothing switches it off itself
  // after one save.
  UndoStackTest() { stack.SetEnabled(true); }

  // Saves an undo snapshot of obj captioned `caption`.
  void SaveAs(const std::string& caption) {
    obj.SetCaption(caption);
    stack.SaveUndo(obj);
  }

  TUndoStack stack;
  TCapPersistent obj;
};

TEST_F(UndoStackTest, ElevenSavesKeepTheLastTen) {
  // Eleven snapshots, s1 to s11, go onto an undo stack that keeps ten, so the oldest, s1, is the
  // one dropped.
  for (int i = 1; i <= 11; ++i) SaveAs("s" + std::to_string(i));
  EXPECT_EQ(stack.UndoCount(), 10u);
  obj.SetCaption("now");
  std::vector<std::string> restored;
  // Eleven undos against ten snapshots: the first restores the newest, s11, and the tenth restores
  // the oldest left, s2. The eleventh finds the stack empty and leaves the object as it was.
  for (int i = 0; i < 11; ++i) {
    stack.Undo(obj);
    restored.push_back(obj.Caption());
  }
  EXPECT_EQ(restored.front(), "s11");
  EXPECT_EQ(restored[9], "s2");    // s1 was dropped
  EXPECT_EQ(restored.back(), "s2");  // nothing left: unchanged
}

TEST_F(UndoStackTest, RedoNeverHoldsMoreThanTwenty) {
  for (int i = 0; i < 10; ++i) SaveAs("u" + std::to_string(i));
  size_t most = 0;
  // Each round undoes, adds a redo snapshot and, every third round, a fresh undo snapshot, so both
  // calls keep pushing the redo stack. The highest count seen over 30 rounds must be exactly 20:
  // the limit is reached but never passed.
  for (int round = 0; round < 30; ++round) {
    stack.Undo(obj);  // one or two redo snapshots per call
    most = std::max(most, stack.RedoCount());
    stack.SaveRedo(obj);
    most = std::max(most, stack.RedoCount());
    if (round % 3 == 0) SaveAs("again" + std::to_string(round));
  }
  EXPECT_EQ(most, 20u);
}

TEST_F(UndoStackTest, UndoAtNineteenRedoSnapshotsStaysWithinTheLimit) {
  SaveAs("before");
  obj.SetCaption("after");
  // Nineteen redo snapshots leave the stack one below its limit, so the snapshot Undo saves brings
  // it to 20 before the undone one is moved.
  for (int i = 0; i < 19; ++i) stack.SaveRedo(obj);
  stack.Undo(obj);  // saves a redo snapshot (20), then moves the undone one
  EXPECT_LE(stack.RedoCount(), 20u);
  EXPECT_EQ(obj.Caption(), "before");
}

TEST_F(UndoStackTest, RedoWithOneSnapshotDoesNothing) {
  obj.SetCaption("x");
  // A single redo snapshot holds only the current state, so there is nothing to go forward to.
  stack.SaveRedo(obj);
  obj.SetCaption("y");
  stack.Redo(obj);
  EXPECT_EQ(obj.Caption(), "y");
  EXPECT_EQ(stack.RedoCount(), 1u);
  EXPECT_EQ(stack.UndoCount(), 0u);
}

TEST_F(UndoStackTest, UndoThenRedoGoesBackAndForth) {
  SaveAs("old");
  obj.SetCaption("new");
  // Undo stores two redo snapshots: the state being left ("new") and the restored one ("old").
  stack.Undo(obj);
  EXPECT_EQ(obj.Caption(), "old");
  EXPECT_EQ(stack.RedoCount(), 2u);
  // Redo goes back to "new", empties the redo stack and returns "old" to the undo stack, which is
  // why a second undo finds it again.
  stack.Redo(obj);
  EXPECT_EQ(obj.Caption(), "new");
  EXPECT_EQ(stack.RedoCount(), 0u);
  EXPECT_EQ(stack.UndoCount(), 1u);
  stack.Undo(obj);
  EXPECT_EQ(obj.Caption(), "old");
}

TEST_F(UndoStackTest, DisabledStackDoesNothing) {
  SaveAs("kept");
  stack.SetEnabled(false);
  obj.SetCaption("now");
  // While disabled, none of these calls records or restores anything: the caption stays "now" and
  // both counts keep their earlier values.
  stack.SaveUndo(obj);
  stack.Undo(obj);
  stack.SaveRedo(obj);
  EXPECT_EQ(obj.Caption(), "now");
  EXPECT_EQ(stack.UndoCount(), 1u);
  EXPECT_EQ(stack.RedoCount(), 0u);
}

TEST_F(UndoStackTest, ClearFreesBothStacks) {
  SaveAs("a");
  stack.SaveRedo(obj);
  stack.Clear();
  EXPECT_EQ(stack.UndoCount(), 0u);
  EXPECT_EQ(stack.RedoCount(), 0u);
}

// Counts Loaded calls, which restoring a plain list makes.
class TLoadedCounter : public TCapPersistent {
  VORNAK_CLASS(TLoadedCounter)

 public:
  using TCapPersistent::TCapPersistent;
  // Restoring a list recreates each item, and this count shows that Loaded runs once per recreated
  // item.
  void Loaded() override { ++loaded; }
  int loaded = 0;
};

// Registered by the list test so that the class name stored in the snapshot can be turned back
// into a TLoadedCounter.
const ClassInfo& TLoadedCounter::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TLoadedCounter, TCapPersistent>("TLoadedCounter");
  return info;
}

TEST_F(UndoStackTest, PlainListIsRecreatedFromItsSnapshot) {
  // Without this registration the first item could not be recreated as its own class.
  RegisterClass(TLoadedCounter::StaticClassInfo());
  PersistentList list;
  list.push_back(std::make_unique<TLoadedCounter>());
  list.push_back(std::make_unique<TCapPersistent>());
  static_cast<TCapPersistent&>(*list[1]).SetCaption("second");
  stack.SaveUndo(list);
  // Emptying the list shows that Undo rebuilds the items from the snapshot rather than reusing the
  // old ones.
  list.clear();
  stack.Undo(list);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->ClassName(), "TLoadedCounter");
  EXPECT_EQ(static_cast<TLoadedCounter&>(*list[0]).loaded, 1);
  EXPECT_EQ(list[1]->GetCaption(), "second");
  // Recreated items are left with no owner.
  EXPECT_EQ(list[1]->Owner(), nullptr);
  // Redo returns to the emptied list.
  stack.Redo(list);
  EXPECT_TRUE(list.empty());
}

}  // namespace
}  // namespace vornak
