// The keyed list family: adding, sorting, finding, renaming, the duplicate
// question, snapshots and copies.
#include <gtest/gtest.h>

#include "persist/object/cap_persistent.h"
#include "persist/text/errors.h"
#include "persist/object/same_class_list.h"
#include "persist/object/scripted_prompt.h"
#include "persist/object/snapshot.h"
#include "persist/stream/value_stream.h"

namespace vornak {
namespace {

// Builds a standalone item; ownership passes to whichever list it is added to.
std::unique_ptr<TCapPersistent> Item(const std::string& caption, const std::string& description = "") {
  auto item = std::make_unique<TCapPersistent>();
  item->SetCaption(caption);
  item->SetDescription(description);
  return item;
}

// Reads captions in index order, so a test sees the order the list keeps.
std::vector<std::string> Captions(const TRvUndoSavePersistentList& list) {
  std::vector<std::string> captions;
  for (int i = 0; i < list.Count(); ++i) captions.push_back(list.Items(i)->GetCaption());
  return captions;
}

using Captions_ = std::vector<std::string>;

// Add returns the new index, and an unsorted list appends in call order. Key(i) holds the caption.
TEST(KeyedList, AddAppendsAndSetsTheOwner) {
  TRvUndoSavePersistentList list;
  EXPECT_EQ(list.Add(Item("2")), 0);
  EXPECT_EQ(list.Add(Item("1")), 1);
  EXPECT_EQ(Captions(list), (Captions_{"2", "1"}));
  EXPECT_EQ(list.Items(1)->Owner(), &list);
  EXPECT_EQ(list.Key(1), "1");
}

struct SortCase {
  const char* name;
  Captions_ added;
  Captions_ expected;
};

class SortedList : public testing::TestWithParam<SortCase> {};

// The same captions are sorted in two ways, once added into a list that is already sorted and once
// sorted after adding; both must give the same order. Keys compare as case-folded text, so "10"
// precedes "2". Chinese compares by GBK order after ASCII. Among equal keys the later-added item
// comes first, so "a", "B", "A", "b" becomes A, a, b, B.
TEST_P(SortedList, KeepsCaptionsInTextOrder) {
  const SortCase& c = GetParam();
  TRvSameClassList addedSorted;
  addedSorted.SetSorted(true);
  TRvSameClassList sortedLater;
  for (const std::string& caption : c.added) {
    addedSorted.Add(Item(caption));
    sortedLater.Add(Item(caption));
  }
  sortedLater.SetSorted(true);
  EXPECT_EQ(Captions(addedSorted), c.expected);
  EXPECT_EQ(Captions(sortedLater), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SortedList,
    testing::Values(SortCase{"NumbersSortAsText", {"2", "10", "1"}, {"1", "10", "2"}},
                    SortCase{"LettersFoldCase", {"b", "A", "c", "B0"}, {"A", "b", "B0", "c"}},
                    SortCase{"ChineseByGbk", {"梁", "板", "柱", "KZ"}, {"KZ", "板", "梁", "柱"}},
                    SortCase{"EqualKeysLaterFirst", {"a", "B", "A", "b"}, {"A", "a", "b", "B"}},
                    SortCase{"Empty", {}, {}}),
    [](const testing::TestParamInfo<SortCase>& info) { return info.param.name; });

// Out-of-range indexes clamp to the ends: -5 gives 0 and 99 gives the end. Once the list is
// sorted, the index is ignored and "bb" lands by key between "b" and "c".
TEST(KeyedList, InsertClampsTheIndexAndSortedListsAddByKey) {
  TRvUndoSavePersistentList list;
  list.Insert(-5, Item("b"));
  list.Insert(99, Item("c"));
  list.Insert(0, Item("a"));
  EXPECT_EQ(Captions(list), (Captions_{"a", "b", "c"}));
  list.SetSorted(true);
  list.Insert(0, Item("bb"));
  EXPECT_EQ(Captions(list), (Captions_{"a", "b", "bb", "c"}));
}

// Changing a caption re-keys the item, so "1" renamed to "3" moves after "2" and Key follows.
TEST(KeyedList, RenamingAnItemOfASortedListMovesIt) {
  TRvSameClassList list;
  list.SetSorted(true);
  list.Add(Item("1"));
  list.Add(Item("2"));
  auto* item = list.ItemAs<TCapPersistent>(0);
  item->SetCaption("3");
  EXPECT_EQ(Captions(list), (Captions_{"2", "3"}));
  EXPECT_EQ(list.IndexOf(item), 1);
  EXPECT_EQ(list.Key(1), "3");
}

// Captions equal but for case share one key, yet IndexOf must return each item's own slot: it
// matches identity, not caption. A stranger with an equal caption gives -1.
TEST(KeyedList, IndexOfFindsEachOfSeveralItemsWithTheSameCaption) {
  TRvUndoSavePersistentList list;
  list.SetSorted(true);
  std::vector<TRvPersistent*> items;
  for (const char* caption : {"a", "B", "b", "A", "c", "a"}) {
    auto item = Item(caption);
    items.push_back(item.get());
    list.Add(std::move(item));
  }
  for (TRvPersistent* item : items) {
    int i = list.IndexOf(item);
    ASSERT_GE(i, 0);
    EXPECT_EQ(list.Items(i), item);
  }
  TCapPersistent stranger;
  stranger.SetCaption("a");
  EXPECT_EQ(list.IndexOf(&stranger), -1);
  EXPECT_EQ(list.IndexOf(nullptr), -1);
}

// Under the lock the key stays "m" while the caption reads "b", and IndexOf must still find the
// item.
TEST(KeyedList, IndexOfFindsAnItemWhoseKeyIsStale) {
  TRvUndoSavePersistentList list;
  list.SetSorted(true);
  list.Add(Item("a"));
  list.Add(Item("m"));
  auto* item = dynamic_cast<TCapPersistent*>(list.Items(1));
  {
    LockScope lock(*item);  // as when copied into: no re-keying
    item->SetCaption("b");
  }
  EXPECT_EQ(list.IndexOf(item), 1);
}

// In the sorted list "kl2" sorts before "kz1", so KZ1 sits at index 1. A prefix such as "KZ" does
// not match.
TEST(KeyedList, IndexOfCaptionIgnoresCase) {
  for (bool sorted : {false, true}) {
    TRvUndoSavePersistentList list;
    list.SetSorted(sorted);
    list.Add(Item("KZ1"));
    list.Add(Item("kl2"));
    EXPECT_EQ(list.Items(list.IndexOfCaption("KL2"))->GetCaption(), "kl2");
    EXPECT_EQ(list.IndexOfCaption("kz1"), sorted ? 1 : 0);
    EXPECT_EQ(list.IndexOfCaption("KZ"), -1);
  }
}

// Remove hands ownership back with the owner cleared; removing the same pointer again gives null.
TEST(KeyedList, RemoveAndExtractHandTheItemBack) {
  TRvUndoSavePersistentList list;
  list.Add(Item("a"));
  list.Add(Item("b"));
  TRvPersistent* a = list.Items(0);
  std::unique_ptr<TRvPersistent> removed = list.Remove(a);
  ASSERT_EQ(removed.get(), a);
  EXPECT_EQ(removed->Owner(), nullptr);
  EXPECT_EQ(list.Remove(a), nullptr);
  EXPECT_EQ(list.Extract(list.Items(0))->GetCaption(), "b");
  EXPECT_EQ(list.Count(), 0);
}

// ClearKeys empties the list and returns its items in their former order.
TEST(KeyedList, ClearKeysHandsEveryItemBack) {
  TRvUndoSavePersistentList list;
  list.Add(Item("a"));
  list.Add(Item("b"));
  auto items = list.ClearKeys();
  EXPECT_EQ(list.Count(), 0);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[1]->GetCaption(), "b");
}

// Move(0, 2) takes the first item to the end. Deleting past the end and a negative index both
// throw EListError.
TEST(KeyedList, MoveAndDelete) {
  TRvUndoSavePersistentList list;
  for (const char* c : {"a", "b", "c"}) list.Add(Item(c));
  list.Move(0, 2);
  EXPECT_EQ(Captions(list), (Captions_{"b", "c", "a"}));
  list.Delete(1);
  EXPECT_EQ(Captions(list), (Captions_{"b", "a"}));
  EXPECT_THROW(list.Delete(2), EListError);
  EXPECT_THROW(list.Items(-1), EListError);
}

// InsertNew(-1) clamps to the front, so the item added first is no longer at index 0.
TEST(SameClassList, AddNewCreatesItemsOfTheItemClass) {
  TRvSameClassList list;
  TRvPersistent* item = list.AddNew();
  EXPECT_EQ(item->ClassName(), "TCapPersistent");
  EXPECT_EQ(item->Owner(), &list);
  EXPECT_EQ(item->GetCaption(), "编号");
  list.InsertNew(-1);
  EXPECT_EQ(list.Count(), 2);
  EXPECT_NE(list.Items(0), item);
}

struct DuplicateCase {
  const char* name;
  bool answerOk;
  std::string expected;
};

class DuplicateQuestion : public testing::TestWithParam<DuplicateCase> {};

// Renaming "B" to "a" matches "A" case-insensitively, so one question is shown and its single
// scripted answer is used. Ok keeps "a", and Cancel restores "B".
TEST_P(DuplicateQuestion, AsksBeforeAcceptingACaptionTwice) {
  TRvSameClassList list;
  list.Add(Item("A"));
  list.Add(Item("B"));
  ScriptedPrompt prompt({GetParam().answerOk});
  PromptScope scope(prompt);
  auto* other = list.ItemAs<TCapPersistent>(1);
  other->SetCaption("a");
  EXPECT_EQ(other->Caption(), GetParam().expected);
  EXPECT_EQ(prompt.Shown(), (std::vector<std::string>{"编号:a 重复,是否确定?"}));
  EXPECT_EQ(prompt.AnswersLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Answers, DuplicateQuestion,
                         testing::Values(DuplicateCase{"Ok", true, "a"},
                                         DuplicateCase{"Cancel", false, "B"}),
                         [](const testing::TestParamInfo<DuplicateCase>& info) { return info.param.name; });

// Giving an item its own caption in another case is not a duplicate, so no answer is consumed.
TEST(SameClassList, NoQuestionWithoutADuplicate) {
  TRvSameClassList list;
  list.Add(Item("A"));
  list.Add(Item("B"));
  ScriptedPrompt prompt;  // any question would throw
  PromptScope scope(prompt);
  list.ItemAs<TCapPersistent>(1)->SetCaption("C");
  list.ItemAs<TCapPersistent>(1)->SetCaption("c");  // itself, another case
  EXPECT_EQ(list.Items(1)->GetCaption(), "C");
  EXPECT_TRUE(prompt.Shown().empty());
}

// A same-class list shows "caption : description", and the plain list shows only the description.
TEST(SameClassList, ItemTextShowsCaptionAndDescription) {
  TRvSameClassList list;
  list.Add(Item("KZ1", "框架柱"));
  std::string text;
  list.ItemText(0, text);
  EXPECT_EQ(text, "KZ1 : 框架柱");
  TRvUndoSavePersistentList plain;
  plain.Add(Item("KZ1", "框架柱"));
  plain.ItemText(0, text);
  EXPECT_EQ(text, "框架柱");
}

TEST(SameListSnapshot, OfAnEmptyListIsTheIntegerZero) {
  TRvSamePersistentList list;
  // An empty list writes only its count.
  EXPECT_EQ(TakeSnapshot(list), std::string("\x02\x00", 2));
}

// The class name is written once after the count, followed by each item's caption and description.
// The restored items are owned by the list that was restored into.
TEST(SameListSnapshot, HoldsCountClassNameAndItems) {
  TRvSameClassList list;
  list.Add(Item("a"));
  list.Add(Item("b"));
  std::string expected;
  ValueWriter writer(expected);
  writer.WriteInteger(2);
  writer.WriteString("TCapPersistent");
  for (const char* c : {"a", "b"}) {
    writer.WriteString(c);
    writer.WriteString("");
  }
  EXPECT_EQ(TakeSnapshot(list), expected);
  TRvSameClassList copy;
  RestoreSnapshot(expected, copy);
  EXPECT_EQ(Captions(copy), (Captions_{"a", "b"}));
  EXPECT_EQ(copy.Items(0)->Owner(), &copy);
}

// A count of two billion must fail with EReadError.
TEST(SameListSnapshot, AForgedCountIsRefused) {
  std::string bytes;
  ValueWriter writer(bytes);
  writer.WriteInteger(2000000000);
  writer.WriteString("TRvPersistent");
  TRvSamePersistentList list;
  EXPECT_THROW(RestoreSnapshot(bytes, list), EReadError);
}

// Three thousand nested lists in either encoding must fail with this message.
TEST(ListSnapshot, ForgedDeepNestingIsRefused) {
  for (bool same : {false, true}) {
    std::string bytes;
    ValueWriter writer(bytes);
    for (int i = 0; i < 3000; ++i) {
      if (same) {
        writer.WriteInteger(1);
        writer.WriteString("TRvSamePersistentList");
      } else {
        writer.WriteListBegin();
        writer.WriteString("TRvUndoSavePersistentList");
      }
    }
    TRvUndoSavePersistentList plainList;
    TRvSamePersistentList sameList;
    try {
      RestoreSnapshot(bytes, same ? sameList : plainList);
      FAIL() << "no exception";
    } catch (const EReadError& e) {
      EXPECT_STREQ(e.what(), "数据嵌套太深");
    }
  }
}

// Each item is preceded by its own class name between the list markers. The nested empty
// same-class list writes just its count, 0.
TEST(UndoSaveListSnapshot, NamesEachItemsClass) {
  TRvUndoSavePersistentList list;
  list.Add(Item("a"));
  list.Add(std::make_unique<TRvSameClassList>());
  std::string expected;
  ValueWriter writer(expected);
  writer.WriteListBegin();
  writer.WriteString("TCapPersistent");
  writer.WriteString("a");
  writer.WriteString("");
  writer.WriteString("TRvSameClassList");
  writer.WriteInteger(0);
  writer.WriteListEnd();
  EXPECT_EQ(TakeSnapshot(list), expected);
}

// An unknown class in the middle of the data throws, and the list still holds its earlier
// contents.
TEST(UndoSaveListSnapshot, AnUnknownClassFailsAndLeavesTheListAlone) {
  TRvUndoSavePersistentList list;
  list.Add(Item("kept"));
  std::string bytes;
  ValueWriter writer(bytes);
  writer.WriteListBegin();
  writer.WriteString("TCapPersistent");
  writer.WriteString("a");
  writer.WriteString("");
  writer.WriteString("TNoSuchClass");
  writer.WriteListEnd();
  try {
    RestoreSnapshot(bytes, list);
    FAIL() << "no exception";
  } catch (const EClassNotFound& e) {
    EXPECT_STREQ(e.what(), "Class TNoSuchClass not found");
  }
  EXPECT_EQ(Captions(list), (Captions_{"kept"}));
}

// Assign builds new items owned by dest and drops dest's old ones. Dest keeps its sorting, so "10"
// comes before "2". Later edits to source do not reach dest, and dest's lock count is back at 0.
TEST(ListCopy, SameListCopiesItemByItem) {
  TRvSameClassList source;
  source.Add(Item("2", "two"));
  source.Add(Item("10", "ten"));
  TRvSameClassList dest;
  dest.SetSorted(true);
  dest.Add(Item("old"));
  dest.Assign(source);
  EXPECT_EQ(Captions(dest), (Captions_{"10", "2"}));  // dest stays sorted
  EXPECT_TRUE(dest.Sorted());
  for (int i = 0; i < dest.Count(); ++i) {
    EXPECT_EQ(dest.Items(i)->Owner(), &dest);
    EXPECT_EQ(source.IndexOf(dest.Items(i)), -1);
  }
  source.ItemAs<TCapPersistent>(0)->SetCaption("changed");
  EXPECT_EQ(dest.Items(1)->GetCaption(), "2");
  EXPECT_EQ(dest.Items(1)->GetDescription(), "two");
  EXPECT_EQ(dest.Lock(), 0);
}

// The copy yields new objects owned by dest, and the nested list's caption reads as empty. Dest's
// undo stays enabled, and source's stack is unchanged with one undo and no redo.
TEST(ListCopy, UndoSaveListCopiesThroughASnapshotAndKeepsItsUndoHistory) {
  TRvUndoSavePersistentList source;
  source.Add(Item("a", "x"));
  source.Add(std::make_unique<TRvSameClassList>());
  source.UndoStack().SetEnabled(true);
  source.UndoStack().SaveUndo(source);
  TRvUndoSavePersistentList dest;
  dest.Add(Item("old"));
  source.AssignTo(dest);
  EXPECT_EQ(Captions(dest), (Captions_{"a", ""}));
  EXPECT_EQ(dest.Items(1)->ClassName(), "TRvSameClassList");
  EXPECT_NE(dest.Items(0), source.Items(0));
  EXPECT_EQ(dest.Items(0)->Owner(), &dest);
  EXPECT_TRUE(dest.UndoStack().Enabled());
  EXPECT_EQ(source.UndoStack().UndoCount(), 1u);
  EXPECT_EQ(source.UndoStack().RedoCount(), 0u);
}

// Copying in both directions between a same-class list and an undo-save list keeps the captions.
TEST(ListCopy, BetweenListsOfDifferentFormsCopiesTheItems) {
  TRvSameClassList same;
  same.Add(Item("s"));
  TRvUndoSavePersistentList plain;
  plain.Add(Item("p"));
  TRvUndoSavePersistentList toPlain;
  same.AssignTo(toPlain);
  EXPECT_EQ(Captions(toPlain), (Captions_{"s"}));
  TRvSameClassList toSame;
  plain.AssignTo(toSame);
  EXPECT_EQ(Captions(toSame), (Captions_{"p"}));
}

// SaveUndo records the state holding only "a". Undo returns to that state, and Redo brings back
// both the later add and the rename to "z".
TEST(ListUndo, RestoresTheListFromItsOwnStack) {
  TRvSameClassList list;
  list.UndoStack().SetEnabled(true);
  list.Add(Item("a"));
  list.UndoStack().SaveUndo(list);
  list.Add(Item("b"));
  list.ItemAs<TCapPersistent>(0)->SetCaption("z");
  list.Undo();
  EXPECT_EQ(Captions(list), (Captions_{"a"}));
  EXPECT_EQ(list.Items(0)->Owner(), &list);
  list.UndoStack().Redo(list);
  EXPECT_EQ(Captions(list), (Captions_{"z", "b"}));
}

}  // namespace
}  // namespace vornak
