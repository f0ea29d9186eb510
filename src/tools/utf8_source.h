// The text-form sources the repository keeps in UTF-8 (so that a diff shows
// them), turned into the GBK bytes the object stream holds.
#pragma once

#include <string>
#include <string_view>

namespace vornak::tools {

// The GBK bytes of a UTF-8 source.  Throws Error naming the source and the
// line when the bytes are not UTF-8 or a character has no GBK code (the
// program's files hold GBK only).
std::string Utf8SourceToGbk(std::string_view utf8, std::string_view sourceName);

}  // namespace vornak::tools
