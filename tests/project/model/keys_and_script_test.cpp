// Sortable floor and class keys, their range, and the globals script.
#include <gtest/gtest.h>

#include <algorithm>

#include "drawing/sortable_key.h"
#include "model_fixture.h"
#include "persist/text/errors.h"
#include "persist/text/text_codec.h"
#include "project/globals_script.h"

namespace vornak {
namespace {

// A number and the sortable text it must map to and from.
struct KeyCase {
  int32_t value;
  const char* key;
};

// Keys are seven characters. Non-negative values are zero-padded, and negatives are written as
// "0/" plus 100000 + value, so -1 gives 0/99999 and -2 gives 0/99998.
constexpr KeyCase kKeys[] = {{0, "0000000"}, {12, "0000012"}, {-1, "0/99999"}, {-2, "0/99998"},
                             {9999999, "9999999"}};

TEST(ProjectKeys, FloorKeysEncodeAndDecode) {
  for (const KeyCase& c : kKeys) {
    EXPECT_EQ(IntToSortableKey(c.value), c.key) << c.value;
    EXPECT_EQ(SortableKeyToInt(c.key), c.value) << c.key;
  }
}

// Sorting the keys as text with CompareText must give the same order as sorting the numbers: -2,
// -1, 0, 12.
TEST(ProjectKeys, KeysSortAsTextLikeTheNumbers) {
  std::vector<std::string> keys;
  for (int32_t n : {12, -1, 0, -2}) keys.push_back(IntToSortableKey(n));
  std::sort(keys.begin(), keys.end(),
            [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
  std::vector<int32_t> order;
  // SortableKeyToInt returns an optional; every key here came from IntToSortableKey, so each one
  // decodes.
  for (const std::string& key : keys) order.push_back(*SortableKeyToInt(key));
  EXPECT_EQ(order, (std::vector<int32_t>{-2, -1, 0, 12}));
}

// Both setters accept only -99999..9999999, the range the seven-character key can hold. Each
// refusal throws, and Csh stays 0, so a refused value leaves the old one in place.
TEST(ProjectKeys, RecordsRefuseCodesTheKeyCannotHold) {
  TGjsjkItem record;
  for (int32_t bad : {-100000, 10000000, INT32_MIN, INT32_MAX}) {
    EXPECT_THROW(record.SetCsh(bad), Error) << bad;
    EXPECT_THROW(record.SetFxgcdh(bad), Error) << bad;
  }
  EXPECT_EQ(record.Csh(), 0);
  try {
    record.SetCsh(10000000);
  } catch (const Error& e) {
    // The message names the field and the allowed range.
    EXPECT_STREQ(e.what(), "层号10000000超出范围(-99999..9999999)");
  }
  for (int32_t good : {-99999, -1, 9999999}) {
    record.SetCsh(good);
    std::string key, description;
    // The field's key text, at both ends of the range and at -1, decodes back to the value that
    // was set.
    record.GetFieldText("Csh", key, description);
    EXPECT_EQ(SortableKeyToInt(key), good);
  }
  // Out-of-range text throws through SetFieldText as well, whereas non-numeric text only returns
  // false.
  EXPECT_THROW(record.SetFieldText("Fxgcdh", "10000000"), Error);
}

// Codes typed as plain numbers ("-1") and tree keys ("0/99999") both reach
// the record as the number they show.
TEST(ProjectKeys, FloorAndClassTextsReadAsKeysOrPlainNumbers) {
  // Plain numbers and tree keys both read as the number they show; "00000/1" is -99999, and
  // surrounding spaces are trimmed.
  const KeyCase cases[] = {{-1, "-1"},      {-99999, "-99999"}, {-1, "0/99999"}, {-99999, "00000/1"},
                           {12, "12"},      {12, "0000012"},    {-3, " -3 "},    {0, "0"}};
  for (const KeyCase& c : cases) {
    TGjsjkItem record;
    ASSERT_TRUE(record.SetFieldText("Csh", c.key)) << c.key;
    ASSERT_TRUE(record.SetFieldText("Fxgcdh", c.key)) << c.key;
    EXPECT_EQ(record.Csh(), c.value) << c.key;
    EXPECT_EQ(record.Fxgcdh(), c.value) << c.key;
  }
  TGjsjkItem record;
  // Text that is not a number is refused with false, and the field keeps 0.
  EXPECT_FALSE(record.SetFieldText("Csh", "负一"));
  EXPECT_EQ(record.Csh(), 0);
}

struct ScriptCase {
  std::vector<std::string> cysz;
  std::vector<std::string> script;
};

// The output is wrapped in Begin/End. A leading "{...}" label is dropped, and "=" becomes ":=". A
// ";" is added unless the line already ends with one, and a label-only line becomes an empty line.
// A value containing "@" is quoted, with an inner quote doubled. "Begin{" has no closing brace, so
// it is kept as it stands.
TEST(GlobalsScript, ParameterLinesBecomeAssignments) {
  const ScriptCase cases[] = {
      {{"{混凝土强度}C=30", "{常用}", "GjQzms=10"}, {"Begin", "C:=30;", "", "GjQzms:=10;", "End;"}},
      {{"  A:=1 ", "B:=2;", "{x}y=1;"}, {"Begin", "A:=1;", "B:=2;", "y:=1;", "End;"}},
      {{"{说明}Name", "Begin{"}, {"Begin", "Name;", "Begin{;", "End;"}},
      // A value in terms of the spacing stays a text for the calculation.
      {{"{墙竖向筋距边距离(@为间距)}QSxjZBJj=@/2;", "a=@", "b= @'x"},
       {"Begin", "QSxjZBJj:='@/2';", "a:='@';", "b:='@''x';", "End;"}},
      {{}, {"Begin", "End;"}},
  };
  for (const ScriptCase& c : cases) EXPECT_EQ(GlobalsScriptLines(c.cysz), c.script);
}

// SetSysData builds the script. After the lines are edited, the test calls NotifyChanged before it
// expects the rebuilt script.
TEST(GlobalsScript, ProjectRebuildsItWhenSystemDataAreAssigned) {
  TGjProject project;
  TSysIniData data;
  data.Cysz().SetLines({"{混凝土强度}C=30", "{常用}", "GjQzms=10"});
  project.SetSysData(&data);
  EXPECT_EQ(project.GlobalsScript(),
            (std::vector<std::string>{"Begin", "C:=30;", "", "GjQzms:=10;", "End;"}));
  project.SysData().Cysz().SetLines({"D=1"});
  project.NotifyChanged();
  EXPECT_EQ(project.GlobalsScript(), (std::vector<std::string>{"Begin", "D:=1;", "End;"}));
}

}  // namespace
}  // namespace vornak
