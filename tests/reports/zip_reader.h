// A small reader of ZIP archives for the tests: every member's name and
// bytes, stored or deflated, found through the central directory.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace vornak::test {

// Throws std::runtime_error on anything it cannot read.
std::map<std::string, std::string> ReadZip(std::string_view archive);

}  // namespace vornak::test
