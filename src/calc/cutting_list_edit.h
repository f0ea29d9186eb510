// Editing a cutting list: the filter by remark, the six bar values of a row
// ("修改参数"), a row's figure ("选择图形") and a new empty row.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "calc/xld_project.h"

namespace vornak {

// A copy of project keeping only the rows whose Bz equals remark exactly
// (none may match: an empty list).  The statistics are copied as they are;
// the caller calculates the copy.
std::unique_ptr<TXLdProject> FilterCuttingList(const TXLdProject& project, const std::string& remark);

// The name of a filtered list: "(" remark ")" inserted before the extension
// of name ("a.GXW", "B" -> "a(B).GXW").
std::filesystem::path FilteredName(const std::filesystem::path& name, const std::string& remark);

// The values the bar-data window edits.
struct RowBarData {
  std::string Gjtbh;              // figure number
  std::vector<std::string> TxCs;  // figure parameters, name=value
  Extended Zj = 0;                // diameter, mm
  int32_t Lx = 0;                 // type
  int32_t Gh = 0;                 // grade
  int32_t Gs = 0;                 // count
};

RowBarData BarDataOf(const TGjylbEntry& row);
// Writes the six values into row (the figure first, so that the parameters
// given are the row's, not the new figure's declared ones).
void ApplyBarData(TGjylbEntry& row, const RowBarData& data);

// The figure number chosen for a row: it takes the figure's declared
// parameters when the number changes (looked up in the current project).
void ChooseRowFigure(TGjylbEntry& row, const std::string& figureNumber);

// Appends an empty row numbered after the last one; returns it.
TGjylbEntry& AppendEmptyRow(TGjylbList& rows);

}  // namespace vornak
