// The parameter-table definitions in the table input: "限定类型" (the
// distinct templates of the rows, and the rows of one), and a scheme
// ("选择表格形式") applied to the adapter's captions and the shown columns.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vornak {

class ElementGridAdapter;
class GridAdapter;
class TGjTkGridFieldDef;

// The template numbers of the rows, each once (letter case ignored), in
// first-met order: the choices of "限定类型".
std::vector<std::string> RowTemplates(const ElementGridAdapter& adapter);
// The rows whose template is mbbh (letter case ignored), in order: the table
// reopened over them.
std::vector<int> RowsOfTemplate(const ElementGridAdapter& adapter, std::string_view mbbh);

// Applies the scheme of the definition (ApplyGridScheme): parameter columns
// take their captions; visible (one flag per adapter column, resized to the
// column count with true) takes the scheme's visibility where it names the
// column.
void ApplyScheme(GridAdapter& adapter, const TGjTkGridFieldDef& definition, std::string_view scheme,
                 std::vector<bool>& visible);

}  // namespace vornak
