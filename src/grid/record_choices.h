// The choice lists of the record grid in the table input: floors (Csh),
// classes (Fxgcdh) and splice types (Djlx) from the project's system data,
// the seismic types (KzLx) and the element kinds (Lx).  A column with a
// list shows and accepts the names; with "显示原始数据" the keys.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "grid/grid_adapter.h"

namespace vornak {

class TSysIniData;

// KzLx: keys 0, 1, 2.
std::vector<GridChoice> SeismicChoices();
// Lx: the kinds in the order the list offers them.
std::vector<GridChoice> KindChoices();
// Floor numbers and descriptions, class codes and names, splice codes and
// names of the system data.
std::vector<GridChoice> FloorChoices(const TSysIniData& data);
std::vector<GridChoice> ClassChoices(const TSysIniData& data);
std::vector<GridChoice> SpliceChoices(const TSysIniData& data);

// Sets the five lists on the adapter's columns of those fields; without
// system data (no project) only the seismic types and kinds.
void SetRecordChoices(GridAdapter& adapter, const TSysIniData* data);

// The text a cell shows: the name of its stored key, or the key itself
// when raw, when the column has no list or the key is not in it.
std::string ShownText(const DataColumn& column, const std::string& stored, bool raw);
// The text to store for what was typed: the key of a name (exact match
// first, then letter case ignored), else the typed text as it is.
std::string StoredText(const DataColumn& column, const std::string& typed, bool raw);

}  // namespace vornak
