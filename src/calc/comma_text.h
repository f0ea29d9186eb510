// Comma text: a list of texts on one line, as string lists write it.
//
//   commatext := [item ("," item)*]
//   item      := bare | '"' (char | '""')* '"'
//   bare      := a run of bytes above " " other than ","
//
// Writing quotes an item that holds a byte up to " ", a '"' or a ",";
// reading also ends a bare item at a blank and skips blanks between items.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vornak {

// The items joined; a list of one empty item is '""'.
std::string JoinCommaText(const std::vector<std::string>& items);

// The items of the text; a "," at its very end adds an empty item.
std::vector<std::string> SplitCommaText(std::string_view text);

}  // namespace vornak
