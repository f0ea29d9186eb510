// Between component records and the values of "定义数据项参数": what the
// dialog shows for a record or for a new record under a tree node, and the
// confirmed values applied to a record (kind and figure included).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/component_info.h"

namespace vornak {

class TGjCustomProject;
class TGjsjkItem;

// The values of a record.
ComponentInfo InfoOfRecord(const TGjsjkItem& record);

// The values a new record under the node of path starts from: what the
// path's levels fix (path: the captions from the tree's root down, the
// root's own first; the levels follow the index fields), the rest from the
// values confirmed last, else the first floor and class of the project.
ComponentInfo InfoForNewRecord(const TGjCustomProject& project, const std::vector<std::string>& indexFields,
                               const std::vector<std::string>& path, const std::optional<ComponentInfo>& remembered);

// Applies confirmed values to record: keys, count, cover, splice and seismic
// types; a new kind replaces the element; a new figure takes the figure's
// parameters as the entered values; the description is "箍筋" for
// stirrups, the figure for templates and the typed text for single bars.
// Throws Error for a floor or class outside the key range.
void ApplyComponentInfo(TGjsjkItem& record, const ComponentInfo& info);

}  // namespace vornak
