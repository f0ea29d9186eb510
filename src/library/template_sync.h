// Keeping a template's text and its parameter boxes in step.  The boxes give
// their captions and values as "name=value" entries; the text's parameter
// statements take the values, parameters that have a box but no statement
// get one, and the parameter list is read back from the text.
//
// The figure items supply their state through ParameterBoxState; until they
// exist, the entries can come from anywhere (the element's entered values
// use WriteParameterValues the same way).
#pragma once

#include <string>
#include <vector>

namespace vornak {

// What one parameter box shows: its Caption (the parameter name), its Text
// and its InputValue.
struct ParameterBoxState {
  std::string caption;
  std::string text;
  std::string inputValue;
};

// The entries of the boxes, in box order: caption "=", followed by the input
// value when the box is filled (its value is not empty and its text is
// neither "变量" nor its caption); a later box of a name replaces the entry.
std::vector<std::string> CollectBoxValues(const std::vector<ParameterBoxState>& boxes);
// Merges entries into list: each replaces the line of its name or is appended.
void MergeEntries(std::vector<std::string>& list, const std::vector<std::string>& entries);

// For every parameter statement of the parameter section whose name has an
// entry (names trimmed, ASCII case folded): after the name (a whole word
// outside comments, sought from the statement's start, where the reader
// takes it from) and the first "=" after it, the first occurrence of the old
// value outside comments is replaced by the entry's value, or, when the old
// value is empty, the value is put right after the "=".  A change is kept
// only when the statement reads back with the new value.  Each such entry is
// removed from entries, also when the statement cannot be rewritten.
void WriteParameterValues(std::vector<std::string>& lines, std::vector<std::string>& entries);

// The parameter list of the text: name=value for each parameter statement
// of the parameter section, name=default when the value is empty; the first
// statement of a name wins.
std::vector<std::string> ReadParameterList(const std::vector<std::string>& lines);

// The text side of synchronising with the boxes' entries:
//   1. WriteParameterValues;
//   2. when the first header is not exactly "构件参数", that line goes on top;
//   3. every entry left whose name is an identifier, and not yet declared or
//      inserted, becomes the line "     name=value;" right after the header,
//      in entry order ("     name=;" when the value would not read back);
// and returns ReadParameterList of the result.  Entries whose caption is no
// identifier are left out: they could never be read back as their own
// statement.
std::vector<std::string> SynchronizeText(std::vector<std::string>& lines, std::vector<std::string> entries);

}  // namespace vornak
