// The snapshot form of a list of text lines: the line count (integer), then
// each line (string).
#pragma once

#include <string>
#include <vector>

namespace vornak {

class ValueReader;
class ValueWriter;

void WriteSnapshotLines(ValueWriter& writer, const std::vector<std::string>& lines);
// A count that is negative or larger than the bytes left is EReadError.
std::vector<std::string> ReadSnapshotLines(ValueReader& reader);

}  // namespace vornak
