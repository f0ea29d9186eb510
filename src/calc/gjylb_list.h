// TGjylbList: a cutting list, the rows of a component or of a node, kept in
// the order they were added; and the adds that merge a bar or a stirrup
// into a row of the same kind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "calc/gjylb_entry.h"
#include "drawing/data_list.h"

namespace vornak {

// The values of a row to add (the arguments of AddRow).
struct GjylbRowValues {
  int32_t Csh = 0;
  int32_t Fxgcdh = 0;
  std::string Gjbh;
  int32_t Lx = 0;        // bar type: 0 bar, otherwise stirrup
  int32_t Gh = 0;        // grade
  Extended Zj = 0;       // diameter, mm
  int32_t Gs = 0;        // number of bars
  int32_t Gsxs = 0;      // identical components included
  int32_t Djlx = 0;      // joint type
  int32_t Djcd = 0;      // splice length, multiples of d
  int32_t Dlcd = 0;      // cut length, mm
  std::string Gjtbh;     // figure key
  std::vector<std::string> TxCs;  // figure parameters
  Extended GjBz = 0;     // unit weight, kg/m
  Extended ZL = 0;       // weight, kg
  int32_t DjGs = 0;      // number of joints
  Extended DjZL = 0;     // weight of the splice lengths, kg
  std::string Bz;        // remark
};

class TGjylbList : public TDataList {
  VORNAK_CLASS(TGjylbList)
 public:
  // Unsorted, items of TGjylbEntry.
  explicit TGjylbList(TRvPersistent* owner = nullptr);

  TGjylbEntry* Row(int i) const { return ItemAs<TGjylbEntry>(i); }

  // A row of the same bar (Lx, Gh, diameter in 0.1 mm, Gjtbh, Djlx, Djcd,
  // Dlcd and TxCs; with the format switches on also Csh, Fxgcdh, Gjbh and
  // Gsxs, Bz) takes the count, weight, joints and joint weight added;
  // otherwise a new row is appended.  Throws Error when a sum leaves the
  // range of the counts.
  void AddRow(const GjylbRowValues& values);
  // The same; a new row then gets the floor and class texts given.
  void AddNamedRow(const GjylbRowValues& values, const std::string& chSm, const std::string& fxSm);
  // A row of the same stirrup (Lx, Gh, diameter, Dlcd, Csh, Fxgcdh, Gjbh,
  // Gjtbh, TxCs, Bz; the switches are not asked) takes the count, weight,
  // joints and joint weight added; otherwise a new row is appended.  The
  // cut length stays the length of one bar.
  void AddStirrupRow(const GjylbRowValues& values);
  // Forgets the look-up indexes; the next add indexes the rows again.  Call
  // it after changing identity fields of rows through their setters.
  void ReindexRows();

 private:
  // The rows by a hash of their identity fields, so that an add finds its
  // row without reading the whole list.  An index covers the first
  // `indexed` rows and is brought up to date before each look-up; it is
  // rebuilt when rows were removed or the format switches changed.
  struct RowIndex {
    std::unordered_map<size_t, std::vector<int>> rows;
    int indexed = 0;
    const TGjylbEntry* last = nullptr;  // the last row indexed (identity only)
    unsigned switches = 0;
  };

  TGjylbEntry* FindBar(const GjylbRowValues& values) const;
  int FindStirrup(const GjylbRowValues& values) const;  // -1 when none
  TGjylbEntry& Append(const GjylbRowValues& values);
  void SyncIndex(RowIndex& index, unsigned switches, size_t (*hash)(const TGjylbEntry&, unsigned)) const;

  mutable RowIndex bars_;
  mutable RowIndex stirrups_;
};

}  // namespace vornak
