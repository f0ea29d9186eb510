// The built-in system data.
#include "project/default_sys_data.h"

#include <cmath>
#include <memory>
#include <string>

#include "persist/text/number_parse.h"
#include "project/sys_ini_data.h"

namespace vornak {
namespace {

const char* const kFloorNames[] = {"第一层", "第二层", "第三层", "第四层", "第五层",
                                   "第六层", "第七层", "第八层", "第九层", "第十层"};

struct BuiltInClass {
  int code;
  const char* name;
  Extended cover;
  const char* quota;
};
// Quota numbers: the program's own series beside the joint codes below, one
// per class so that each class's weight is a row of its own in the quota
// table (data/make_sysdata_ini.py, which writes the same classes).
constexpr BuiltInClass kClasses[] = {
    {0, "基础", 70, "4-4-2"}, {1, "柱", 25, "4-4-3"},   {-1, "桩", 70, "4-4-1"},
    {2, "梁", 25, "4-4-4"},   {3, "墙", 15, "4-4-5"},   {4, "板", 15, "4-4-6"},
    {5, "楼梯", 15, "4-4-7"}, {6, "阳台", 15, "4-4-8"}, {7, "构造柱", 15, "4-4-9"},
    {8, "圈梁", 25, "4-4-10"}};

struct BuiltInSplice {
  int lx;
  const char* name;
  const char* quota;
  Extended cd;
};
// Lap length 35d for tied laps, 10d for single-sided welds; the other
// joints add no length.  Quota codes of the welded and coupled joints, each
// its own, so that no joint is quoted as another kind.
constexpr BuiltInSplice kSplices[] = {{1, "绑扎", "", 35},
                                      {2, "电焊接头", "4-4-42", 10},
                                      {3, "电渣压力焊", "4-4-43", 0},
                                      {4, "闪光对焊", "4-4-44", 0},
                                      {5, "直螺纹连接", "4-4-45", 0}};

struct TwistedWeight {
  const char* zj;
  const char* bz;
};
constexpr TwistedWeight kTwisted[] = {{"5", "0.16"}, {"6.5", "0.234"}, {"8", "0.331"}, {"10", "0.491"}};

// Whole and half millimetres from 3 to 50, as the weight table lists them.
constexpr Extended kDiameters[] = {3,  4,  5,  6,  6.5L, 7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                                   18, 19, 20, 21, 22,   23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33,
                                   34, 35, 36, 37, 38,   39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50};

// The theoretical weights (kg/m) the product standards print: GB/T
// 1499.1-2017 (plain bars 6 to 22), GB/T 1499.2-2018 (ribbed bars 6 to 50),
// GB 1499.1-2008 for 6.5 mm.  Keyed by the diameter in half millimetres.
struct StandardWeight {
  long long halfMillimetres;
  const char* bz;
};
constexpr StandardWeight kStandardWeights[] = {
    {12, "0.222"}, {13, "0.260"}, {16, "0.395"}, {20, "0.617"}, {24, "0.888"}, {28, "1.21"},
    {32, "1.58"},  {36, "2.00"},  {40, "2.47"},  {44, "2.98"},  {50, "3.85"},  {56, "4.83"},
    {64, "6.31"},  {72, "7.99"},  {80, "9.87"},  {100, "15.42"}};

// A decimal text read as the ini reader reads it, so both give the same bits.
Extended Decimal(const std::string& text) { return ParseExtended(text).value_or(0); }

void AddWeight(TGjbzbk& table, Extended zj, Extended bz) {
  if (table.WeightOf(zj)) return;
  auto e = std::make_unique<TBzbEntry>();
  e->SetZj(zj);
  e->Setbz(bz);
  table.Add(std::move(e));
}

void AddFloors(TCsbhk& floors) {
  for (int csh = 1; csh <= 10; ++csh) {
    if (floors.FindFloor(csh)) continue;
    auto e = std::make_unique<TCSBHEntry>();
    e->SetCsh(csh);
    e->SetChsm(kFloorNames[csh - 1]);
    SetDefaultMultiples(*e);
    floors.Add(std::move(e));
  }
}

void AddClasses(TFxgck& classes) {
  for (const BuiltInClass& c : kClasses) {
    if (classes.FindClass(c.code)) continue;
    auto e = std::make_unique<TFXGCKEntry>();
    e->SetFxgcdh(c.code);
    e->SetFxgcmc(c.name);
    e->SetBhchd(c.cover);
    e->SetDedh(c.quota);
    classes.Add(std::move(e));
  }
}

void AddSplices(TDjlxk& splices) {
  for (const BuiltInSplice& s : kSplices) {
    if (splices.IndexOfCaption(std::to_string(s.lx)) >= 0) continue;
    auto e = std::make_unique<TDjlxEntry>();
    e->Setlx(s.lx);
    e->SetName(s.name);
    e->SetDedh(s.quota);
    e->SetCd(s.cd);
    splices.Add(std::move(e));
  }
}

}  // namespace

void SetDefaultMultiples(TCSBHEntry& floor) {
  for (int g = 1; g <= kGradeGroupCount; ++g) {
    floor.SetCMgCd(g, kDefaultMultiples[g - 1].La);
    floor.SetCDjCd(g, kDefaultMultiples[g - 1].Le);
  }
  floor.SetTBh(std::string(kDefaultConcrete));
}

Extended UnitWeight(Extended d) {
  constexpr Extended kLargestBar = 100;  // mm; the product standards end at 50
  if (!(d > 0 && d <= kLargestBar)) return 0;
  const long long q = std::llround(2 * d);  // half millimetres
  for (const StandardWeight& w : kStandardWeights) {
    if (w.halfMillimetres == q) return Decimal(w.bz);
  }
  if (q == 8) return Decimal("0.1");
  // 0.00617 d^2 = 617 q^2 / 400 thousandths.
  const long long thousandths = (617 * q * q + 200) / 400;
  std::string fraction = std::to_string(1000 + thousandths % 1000).substr(1);
  return Decimal(std::to_string(thousandths / 1000) + "." + fraction);
}

void FillBuiltInSysData(TSysIniData& data) {
  AddFloors(data.Csbhk());
  AddClasses(data.Fxgck());
  for (Extended d : kDiameters) AddWeight(data.Gjbzbk(), d, UnitWeight(d));
  for (const TwistedWeight& w : kTwisted) AddWeight(data.NGjbzbk(), Decimal(w.zj), Decimal(w.bz));
  AddSplices(data.Djlxk());
}

}  // namespace vornak
