// The checksum rule of docs/bvbs.md, written again from the document for
// the tests and sharing no code with the export: it checks the record's own
// digits.
#pragma once

#include <string>

namespace vornak::test {

// True when record (one line, without its line end) ends in "C<digits>@"
// and the digits are 96 minus the byte sum, through that "C", modulo 32.
bool HasDocumentedChecksum(const std::string& record);

}  // namespace vornak::test
