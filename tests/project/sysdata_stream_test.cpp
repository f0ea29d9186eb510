// TSysIniData and TSysHeadData through the object stream, and the snapshot
// form and copies.
#include <gtest/gtest.h>

#include <string>

#include "persist/stream/object_text.h"
#include "persist/object/tx_reader.h"
#include "persist/object/tx_writer.h"
#include "persist/stream/value_stream.h"
#include "project/sys_head_data.h"
#include "project/sys_ini_data.h"

namespace vornak {
namespace {

const std::string kShipped = std::string(VORNAK_SOURCE_DIR) + "/data/sysdata.ini";

// Writes the object through the object stream. Text below turns these bytes into readable form so
// tests can search for property names.
std::string Stream(const TPersistent& obj) {
  std::string bytes;
  TTxWriter(bytes).WriteObject(obj);
  return bytes;
}

std::string Text(const TPersistent& obj) {
  std::string text;
  ObjectBinaryToText(Stream(obj), text);
  return text;
}

// The snapshot form, apart from the object stream. ReadData must consume exactly these bytes.
std::string Snapshot(const TRvPersistent& obj) {
  std::string bytes;
  ValueWriter writer(bytes);
  obj.WriteData(writer);
  return bytes;
}

void FillSample(TSysIniData& data) {
  data.LoadFromIni(kShipped);
  data.Gcsm().SetGcMc("住宅楼");
  data.Gcsm().Bz().Add("备注一");
  // Splice code 3 must resolve to the name in the shipped splice table; this is checked before and
  // after streaming.
  data.Fxgck().FindClass(1)->SetDjlx(3);
  data.Csbhk().FindFloor(2)->SetCMgCd(4, 36);
  data.MbInit().Add("KZ1.B=500");
  data.SetGjTjType(false);
  data.SetBanJmgJsType(1);
}

TEST(SysDataStream, RoundTripKeepsEveryTable) {
  TSysIniData data;
  FillSample(data);
  ASSERT_EQ(data.Fxgck().FindClass(1)->DjMc(), "电渣压力焊");
  TSysIniData read;
  std::string bytes = Stream(data);
  TTxReader reader(bytes);
  reader.ReadRoot(read);
  // Reading must finish without dropped errors before the snapshots are compared.
  EXPECT_TRUE(reader.DroppedErrors().empty());
  EXPECT_EQ(Snapshot(read), Snapshot(data));
  EXPECT_EQ(read.Fxgck().FindClass(1)->DjMc(), "电渣压力焊");
  EXPECT_EQ(read.Csbhk().FindFloor(2)->CMgCd(4), 36);
  // Floors come back in caption text order, so entry 1 is floor 10.
  EXPECT_EQ(read.Csbhk().Entry(1)->GetCaption(), "10");
}

TEST(SysDataStream, SaveJsjgIsStoredOnlyWhenFalse) {
  TSysIniData data;
  // With its default of true, SaveJsjg is left out of the stream.
  EXPECT_EQ(Text(data).find("SaveJsjg"), std::string::npos);
  TSysIniData read;
  TTxReader(Stream(data)).ReadRoot(read);
  EXPECT_TRUE(read.SaveJsjg());
  // A value that is not stored keeps the new object's default.
  TSysIniData older;
  older.SetSaveJsjg(false);
  // The stream has no SaveJsjg, so reading keeps the false already set on the target.
  TTxReader(Stream(data)).ReadRoot(older);
  EXPECT_FALSE(older.SaveJsjg());

  data.SetSaveJsjg(false);
  TSysIniData readFalse;
  TTxReader(Stream(data)).ReadRoot(readFalse);
  EXPECT_FALSE(readFalse.SaveJsjg());
}

TEST(SysDataStream, IntegersAreAlwaysStored) {
  TSysIniData data;
  std::string text = Text(data);
  for (const char* name : {"CalcType", "GjylbType", "MakeIntType", "BanJmgJsType"}) {
    // Integer options appear in the text even at 0, unlike SaveJsjg.
    EXPECT_NE(text.find(std::string(name) + " = 0"), std::string::npos) << name;
  }
}

TEST(SysDataStream, HeaderRoundTrip) {
  TSysHeadData head;
  EXPECT_EQ(head.DocVersion(), "7.2");
  head.SetPassword("abc");
  // ReadRoot without a target builds the object from the class named in the stream, so the result
  // is cast back to check its type.
  std::unique_ptr<TPersistent> read = TTxReader(Stream(head)).ReadRoot();
  auto* copy = dynamic_cast<TSysHeadData*>(read.get());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->Password(), "abc");
  EXPECT_EQ(copy->DocVersion(), "7.2");
}

TEST(SysDataSnapshot, ReadBackAndAssignGiveTheSameData) {
  TSysIniData data;
  FillSample(data);
  std::string bytes = Snapshot(data);
  TSysIniData fromSnapshot;
  ValueReader reader(bytes);
  fromSnapshot.ReadData(reader);
  // Nothing may be left unread once ReadData returns.
  EXPECT_EQ(reader.Remaining(), 0u);
  EXPECT_EQ(Snapshot(fromSnapshot), bytes);

  TSysIniData copy;
  copy.Assign(data);
  EXPECT_EQ(Snapshot(copy), bytes);
  EXPECT_EQ(copy.Gcsm().Bz().Lines(), data.Gcsm().Bz().Lines());
  // Assign copies option values as well as tables.
  EXPECT_FALSE(copy.GjTjType());
}

TEST(SysDataSnapshot, ForgedLineCountIsAnError) {
  TProjectDescription description;
  std::string bytes = Snapshot(description);
  // Replace the Bz line count (the last value: Int8 0) by a huge count.
  ASSERT_GE(bytes.size(), 2u);
  // Drops the last two bytes, then appends a count of 2^30 in their place.
  bytes.resize(bytes.size() - 2);
  ValueWriter(bytes).WriteInteger(1 << 30);
  ValueReader reader(bytes);
  // Reading must stop with EReadError rather than go on reading that many lines.
  EXPECT_THROW(description.ReadData(reader), EReadError);
}

}  // namespace
}  // namespace vornak
