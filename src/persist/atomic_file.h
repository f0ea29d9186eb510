// Whole-file reads and crash-safe writes.
#pragma once

#include <string>
#include <string_view>

namespace vornak {

// Reads a whole file; throws Error("Cannot open file %s") when it cannot.
std::string ReadWholeFile(const std::string& path);

// Writes bytes as a new file beside the target, flushes it to disk and
// renames it over the target, so a crash or a full disk leaves the old file
// intact.  Throws Error("Cannot create file %s") or a write error; the
// temporary file is removed on failure.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace vornak
