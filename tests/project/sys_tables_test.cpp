// Floors, classes, weights and splice types: defaults, setter guards, order
// and the splice name of a class.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "project/sys_ini_data.h"

namespace vornak {
namespace {

TEST(FloorEntry, NewFloorHasDefaults) {
  TCSBHEntry floor;
  EXPECT_EQ(floor.Cg(), 3300.0L);
  EXPECT_EQ(floor.Xtcs(), 1);
  EXPECT_EQ(floor.GetCaption(), "0");
  // Grade groups are numbered from 1 to kGradeGroupCount, and a new floor has a zero multiple in
  // each.
  for (int g = 1; g <= kGradeGroupCount; ++g) EXPECT_EQ(floor.CMgCd(g), 0);
}

// One guard check: a setter and a getter held as plain function pointers, so each case is written
// as capture-free lambdas. Integer getters are widened to Extended so all cases share one expected
// type.
struct GuardCase {
  const char* name;
  void (*set)(TCSBHEntry&);
  Extended (*get)(const TCSBHEntry&);
  Extended expected;
};

TEST(FloorEntry, SetterGuards) {
  // A rejected value leaves the getter at its default. Xtcs needs a value above zero, a multiple
  // below zero is dropped, and grade 6, outside the groups, is ignored and reads 0.
  const GuardCase cases[] = {
      {"Cg 99 kept", [](TCSBHEntry& e) { e.SetCg(99); }, [](const TCSBHEntry& e) { return e.Cg(); }, 3300},
      {"Cg 100 stored", [](TCSBHEntry& e) { e.SetCg(100); }, [](const TCSBHEntry& e) { return e.Cg(); }, 100},
      {"Xtcs 0 kept", [](TCSBHEntry& e) { e.SetXtcs(0); },
       [](const TCSBHEntry& e) { return Extended(e.Xtcs()); }, 1},
      {"Xtcs -2 kept", [](TCSBHEntry& e) { e.SetXtcs(-2); },
       [](const TCSBHEntry& e) { return Extended(e.Xtcs()); }, 1},
      {"Xtcs 3 stored", [](TCSBHEntry& e) { e.SetXtcs(3); },
       [](const TCSBHEntry& e) { return Extended(e.Xtcs()); }, 3},
      {"CMgCd4 -1 kept", [](TCSBHEntry& e) { e.SetCMgCd(4, -1); },
       [](const TCSBHEntry& e) { return e.CMgCd(4); }, 0},
      {"CDjCd5 42 stored", [](TCSBHEntry& e) { e.SetCDjCd(5, 42); },
       [](const TCSBHEntry& e) { return e.CDjCd(5); }, 42},
      {"grade 6 ignored", [](TCSBHEntry& e) { e.SetCMgCd(6, 10); },
       [](const TCSBHEntry& e) { return e.CMgCd(6); }, 0},
  };
  // Each case starts from a fresh floor, so a rejected value is compared with the default. For
  // example, Cg 99 leaves 3300, while 100 is stored.
  for (const GuardCase& c : cases) {
    TCSBHEntry floor;
    c.set(floor);
    EXPECT_EQ(c.get(floor), c.expected) << c.name;
  }
}

TEST(ClassEntry, NegativeCoverIsIgnored) {
  TFXGCKEntry cls;
  EXPECT_EQ(cls.Bhchd(), 25.0L);
  EXPECT_EQ(cls.DjZj(), 20.0L);
  // A negative value is dropped, but zero is accepted.
  cls.SetBhchd(-5);
  EXPECT_EQ(cls.Bhchd(), 25.0L);
  cls.SetBhchd(0);
  EXPECT_EQ(cls.Bhchd(), 0);
}

template <class Entry, class Table>
Entry& AddTo(Table& table) {
  // The entry lives on the heap, so the reference taken before the move stays valid for as long as
  // the table owns it.
  auto entry = std::make_unique<Entry>();
  Entry& ref = *entry;
  table.Add(std::move(entry));
  return ref;
}

std::vector<std::string> Captions(const TRvUndoSavePersistentList& list) {
  std::vector<std::string> captions;
  // Works for any table through the base list, reading each entry's caption in the list's current
  // order.
  for (int i = 0; i < list.Count(); ++i) captions.push_back(list.Items(i)->GetCaption());
  return captions;
}

TEST(FloorTable, FloorsIterateInTextOrderAndResortOnChange) {
  TCsbhk floors;
  EXPECT_EQ(floors.Title(), "楼层定义");
  for (int csh : {2, 10, 1}) {
    auto e = std::make_unique<TCSBHEntry>();
    e->SetCsh(csh);
    floors.Add(std::move(e));
  }
  // Floors sort on caption text, not on number, so the order is 1, 10, 2.
  EXPECT_EQ(Captions(floors), (std::vector<std::string>{"1", "10", "2"}));
  // Changing the number re-sorts the table: entry 0 was floor 1, becomes 3 and moves to the end.
  floors.Entry(0)->SetCsh(3);
  EXPECT_EQ(Captions(floors), (std::vector<std::string>{"10", "2", "3"}));
}

TEST(WeightEntry, CaptionHasTwoSignificantDigits) {
  const std::pair<Extended, const char*> cases[] = {
      {6, "6"}, {6.5L, "6.5"}, {10, "10"}, {36, "36"}, {4, "4"}, {50, "50"}};
  for (auto [zj, caption] : cases) {
    TBzbEntry e;
    e.SetZj(zj);
    EXPECT_EQ(e.GetCaption(), caption);
  }
}

TEST(WeightTable, SortedOnCaptionText) {
  TGjbzbk weights;
  for (Extended zj : {4.0L, 6.0L, 6.5L, 8.0L, 10.0L, 12.0L, 36.0L, 40.0L}) {
    auto e = std::make_unique<TBzbEntry>();
    e->SetZj(zj);
    weights.Add(std::move(e));
  }
  // Weights sort on caption text as floors do, so 10 comes before 4, and 6.5 follows 6.
  EXPECT_EQ(Captions(weights),
            (std::vector<std::string>{"10", "12", "36", "4", "40", "6", "6.5", "8"}));
  // A value with no entry gives no weight rather than zero.
  EXPECT_FALSE(weights.WeightOf(7).has_value());
}

TEST(ClassEntry, SpliceCodeTakesTheNameFromTheProjectTable) {
  TSysIniData data;
  // Names are looked up through the TSysIniData that owns the class table, so the splice table is
  // filled first.
  for (auto [lx, name] : {std::pair{1, "绑扎"}, std::pair{2, "焊接"}}) {
    auto e = std::make_unique<TDjlxEntry>();
    e->Setlx(lx);
    e->SetName(name);
    data.Djlxk().Add(std::move(e));
  }
  TFXGCKEntry& cls = AddTo<TFXGCKEntry>(data.Fxgck());
  // Codes with no splice entry, such as 7 or 0, give an empty name. The same entry can change code
  // back and forth.
  const std::pair<int, const char*> cases[] = {{2, "焊接"}, {7, ""}, {1, "绑扎"}, {0, ""}};
  for (auto [code, name] : cases) {
    cls.SetDjlx(code);
    EXPECT_EQ(cls.DjMc(), name) << code;
  }
}

TEST(ClassEntry, WithoutSystemDataTheNameIsCleared) {
  TFxgck classes;
  // This table belongs to no TSysIniData, so there is no splice table to look in.
  TFXGCKEntry& cls = AddTo<TFXGCKEntry>(classes);
  cls.SetDjMc("绑扎");
  // Setting the code replaces the name set just before with empty text.
  cls.SetDjlx(1);
  EXPECT_EQ(cls.DjMc(), "");
}

TEST(SpliceTable, KeepsEntryOrderAndShowsNames) {
  TDjlxk splices;
  for (int lx : {3, 1, 2}) AddTo<TDjlxEntry>(splices).Setlx(lx);
  // Unlike floors and weights, the splice table keeps entries in the order they were added.
  EXPECT_EQ(Captions(splices), (std::vector<std::string>{"3", "1", "2"}));
  splices.Entry(1)->SetName("绑扎");
  std::string text;
  // Once the entry has a name, its grid text is that name instead of its number.
  splices.ItemText(1, text);
  EXPECT_EQ(text, "绑扎");
  EXPECT_EQ(splices.NameOf(1), "绑扎");
}

}  // namespace
}  // namespace vornak
