// Every grid column names a published property of its table's entries.
#include <gtest/gtest.h>

#include <span>

#include "project/sys_ini_data.h"
#include "project/sys_table_columns.h"

namespace vornak {
namespace {

// Fails once for each column whose field has no property of that name. The message prints class
// and field so it names the broken column.
void ExpectFields(const ClassInfo& cls, std::span<const TableColumn> columns) {
  for (const TableColumn& c : columns) {
    EXPECT_NE(cls.FindProperty(c.field), nullptr) << cls.Name() << "." << c.field;
  }
}

TEST(SysTableColumns, FieldsArePublished) {
  // The class columns and the catalogue columns both describe TFXGCKEntry.
  ExpectFields(TCSBHEntry::StaticClassInfo(), kFloorColumns);
  ExpectFields(TFXGCKEntry::StaticClassInfo(), kClassColumns);
  ExpectFields(TFXGCKEntry::StaticClassInfo(), kCatalogueColumns);
  ExpectFields(TBzbEntry::StaticClassInfo(), kWeightColumns);
  ExpectFields(TDjlxEntry::StaticClassInfo(), kSpliceColumns);
}

TEST(SysTableColumns, FloorPropertiesInStreamOrder) {
  std::vector<std::string> names;
  // Properties() lists properties in the order they are streamed, so this test pins that order.
  // Moving, adding or removing a property fails it.
  for (const PropertyInfo* p : TCSBHEntry::StaticClassInfo().Properties()) names.push_back(p->Name());
  EXPECT_EQ(names, (std::vector<std::string>{
                       "Index", "Csh", "Chsm", "Cg", "Xtcs", "CMgCd1", "CDjCd1", "CMgCd2",
                       "CDjCd2", "CMgCd3", "CDjCd3", "CMgCd4", "CDjCd4", "CMgCd5", "CDjCd5", "TBh",
                       "Tag"}));
}

TEST(SysTableColumns, SysIniDataPropertiesInStreamOrder) {
  std::vector<std::string> names;
  // The same pin for TSysIniData: the list must match name for name and in sequence, so any change
  // to the published properties shows up here.
  for (const PropertyInfo* p : TSysIniData::StaticClassInfo().Properties()) names.push_back(p->Name());
  EXPECT_EQ(names, (std::vector<std::string>{
                       "Gcsm", "Csbhk", "Fxgck", "FxgcBak", "Gjbzbk", "NGjbzbk", "Djlxk", "Cysz",
                       "MbInit", "CyGjSm", "CyGhZj", "GjbhDyb", "ShowGjLong", "ShowCshLong",
                       "SaveJsjg", "GjTjType", "CalcType", "GjylbType", "MakeIntType",
                       "PFLIniType", "PFLFjCsType", "PFLDjTcType", "JlqJjJsType", "JSKIniType",
                       "FpDjIniType", "BanJmgJsType"}));
}

}  // namespace
}  // namespace vornak
