// TCapPersistent: new captions, caption normalisation, the caption snapshot,
// copies, change notification and the Loading flag.
#include "persist/object/cap_persistent.h"

#include <gtest/gtest.h>

#include "persist/text/errors.h"
#include "persist/object/loading.h"
#include "persist/object/snapshot.h"
#include "persist/stream/value_stream.h"

namespace vornak {
namespace {

// Each int is narrowed to char, so values above 0x7F become the matching raw byte.
std::string Bytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

// A new object starts with the caption "编号", no description, no owner and no lock.
TEST(CapPersistent, NewObjectIsCaptionedAndHasNoDescription) {
  TCapPersistent obj;
  EXPECT_EQ(obj.Caption(), "编号");
  EXPECT_EQ(obj.GetDescription(), "");
  EXPECT_EQ(obj.Owner(), nullptr);
  EXPECT_EQ(obj.Lock(), 0);
}

TEST(CapPersistent, SnapshotOfANewObjectIsTheCaptionInGbkAndAnEmptyString) {
  TCapPersistent obj;
  EXPECT_EQ(TakeSnapshot(obj), Bytes({0x06, 0x04, 0xB1, 0xE0, 0xBA, 0xC5, 0x06, 0x00}));
}

TEST(CapPersistent, SnapshotRoundTrips) {
  TCapPersistent source;
  source.SetCaption("KZ-1");
  source.SetDescription("框架柱 frame column");
  TCapPersistent copy;
  RestoreSnapshot(TakeSnapshot(source), copy);
  EXPECT_EQ(copy.Caption(), "KZ-1");
  EXPECT_EQ(copy.GetDescription(), "框架柱 frame column");
}

// The snapshot is cut off inside the caption, so restoring throws EReadError instead of leaving a
// partly read object.
TEST(CapPersistent, TruncatedSnapshotIsAReadError) {
  TCapPersistent obj;
  EXPECT_THROW(RestoreSnapshot(Bytes({0x06, 0x04, 0xB1}), obj), EReadError);
}

struct CaptionCase {
  const char* name;
  std::string start;
  std::string set;
  std::string expected;
};

class CaptionSetting : public testing::TestWithParam<CaptionCase> {};

// The start caption is set first, so the case-only rule has an old caption to compare with.
TEST_P(CaptionSetting, StoresTheNormalisedCaption) {
  const CaptionCase& c = GetParam();
  TCapPersistent obj;
  obj.SetCaption(c.start);
  obj.SetCaption(c.set);
  EXPECT_EQ(obj.Caption(), c.expected);
}

// Outer blanks and tabs are trimmed while inner ones are kept. A change only in letter case keeps
// the old caption, even with blanks around it. An all-blank caption becomes empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, CaptionSetting,
    testing::Values(CaptionCase{"Trimmed", "x", "  KZ1 \t", "KZ1"},
                    CaptionCase{"CaseOnlyChangeIgnored", "kz1", "KZ1", "kz1"},
                    CaptionCase{"CaseOnlyChangeWithBlanksIgnored", "kz1", " Kz1 ", "kz1"},
                    CaptionCase{"InnerBlanksKept", "x", " 梁 L1 ", "梁 L1"},
                    CaptionCase{"Chinese", "x", "第一层", "第一层"},
                    CaptionCase{"BlankBecomesEmpty", "x", "   ", ""}),
    [](const testing::TestParamInfo<CaptionCase>& info) { return info.param.name; });

// While locked, SetCaption stores the text as given, blanks and all; leaving the scope returns the
// lock count to 0.
TEST(CapPersistent, UnderLockTheCaptionIsStoredAsGiven) {
  TCapPersistent obj;
  {
    LockScope lock(obj);
    obj.SetCaption("  a  ");
  }
  EXPECT_EQ(obj.Caption(), "  a  ");
  EXPECT_EQ(obj.Lock(), 0);
}

TEST(CapPersistent, AssignCopiesCaptionAndDescription) {
  TCapPersistent source;
  source.SetCaption("B2");
  source.SetDescription("板");
  TCapPersistent dest;
  dest.Assign(source);
  EXPECT_EQ(dest.Caption(), "B2");
  EXPECT_EQ(dest.GetDescription(), "板");
  // No lock is left held after copying.
  EXPECT_EQ(dest.Lock(), 0);
}

// Assign across the two classes, in either direction, neither throws nor copies, so dest keeps its
// default caption.
TEST(CapPersistent, AssignBetweenUnrelatedClassesDoesNothing) {
  TCapPersistent source;
  source.SetCaption("B2");
  TRvPersistent plain;
  EXPECT_NO_THROW(plain.Assign(source));
  TCapPersistent dest;
  EXPECT_NO_THROW(dest.Assign(plain));
  EXPECT_EQ(dest.Caption(), "编号");
}

// Records the notifications an object receives.
class TWatched : public TCapPersistent {
 public:
  using TCapPersistent::TCapPersistent;
  // Each override counts the call and then calls the base, so propagation to the owners still
  // happens.
  void Changing() override {
    ++changing;
    TCapPersistent::Changing();
  }
  void NotifyChanged() override {
    ++notified;
    TCapPersistent::NotifyChanged();
  }
  int changing = 0;
  int notified = 0;
};

// Changed climbs to the top owner, and only that one runs NotifyChanged; the lock counts along the
// way are back to 0 afterwards.
TEST(ChangeNotification, GoesUpToTheTopOwnerWhichNotifies) {
  TWatched top;
  TWatched middle(&top);
  TWatched leaf(&middle);
  leaf.Changed();
  EXPECT_EQ(top.notified, 1);
  EXPECT_EQ(middle.notified, 0);
  EXPECT_EQ(leaf.notified, 0);
  EXPECT_EQ(leaf.Lock(), 0);
  EXPECT_EQ(middle.Lock(), 0);
}

// A locked middle owner stops the climb, so the top sees neither Changing nor NotifyChanged.
TEST(ChangeNotification, StopsAtALockedOwner) {
  TWatched top;
  TWatched middle(&top);
  TWatched leaf(&middle);
  middle.SetLock(1);
  leaf.Changed();
  EXPECT_EQ(top.notified, 0);
  EXPECT_EQ(top.changing, 0);
}

// While a LoadingScope is open, Changed notifies nobody; once the scope closes, notification works
// again.
TEST(ChangeNotification, IsSuppressedWhileLoading) {
  TWatched top;
  {
    LoadingScope loading;
    top.Changed();
  }
  EXPECT_EQ(top.notified, 0);
  top.Changed();
  EXPECT_EQ(top.notified, 1);
}

// SetCaption calls Changing on the object and on each owner above it; setting an equal caption
// calls nothing.
TEST(ChangeNotification, CaptionChangeSignalsChangingUpTheOwners) {
  TWatched top;
  TWatched leaf(&top);
  leaf.SetCaption("新");
  EXPECT_EQ(leaf.changing, 1);
  EXPECT_EQ(top.changing, 1);
  leaf.SetCaption("新");  // unchanged: nothing
  EXPECT_EQ(top.changing, 1);
}

// The scope's end clears the flag even when the read error leaves the scope by exception.
TEST(LoadingFlag, IsClearedWhenAReadFails) {
  ASSERT_FALSE(IsLoading());
  TCapPersistent obj;
  EXPECT_THROW(
      {
        LoadingScope loading;
        EXPECT_TRUE(IsLoading());
        RestoreSnapshot(Bytes({0x06, 0x09, 'x'}), obj);
      },
      EReadError);
  EXPECT_FALSE(IsLoading());
}

// Closing the inner scope restores the outer state rather than clearing the flag.
TEST(LoadingFlag, NestedScopesRestoreTheOuterState) {
  {
    LoadingScope outer;
    { LoadingScope inner; }
    EXPECT_TRUE(IsLoading());
  }
  EXPECT_FALSE(IsLoading());
}

TEST(HiddenPropertyNames, MatchCaseInsensitively) {
  // The names are held globally, so the list is cleared before and after the test to keep other
  // tests unaffected.
  ClearHiddenPropertyNames();
  AddHiddenPropertyName("GjJsGs");
  AddHiddenPropertyName("FigureUsesType");
  EXPECT_TRUE(IsHiddenPropertyName("gjjsgs"));
  EXPECT_FALSE(IsHiddenPropertyName("Gjbh"));
  ClearHiddenPropertyNames();
}

}  // namespace
}  // namespace vornak
