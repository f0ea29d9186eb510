// Files that hold one object tree: a raw object stream or its text form.
#pragma once

#include <string>

namespace vornak::cli {

// The whole file; Error("Cannot open file %s") when it cannot be read.
std::string ReadFileBytes(const std::string& path);

// Replaces the file; Error("Cannot create file %s") when it cannot be written.
void WriteFileBytes(const std::string& path, const std::string& bytes);

// The object stream in a file's bytes: the bytes themselves when they start
// like an object stream (byte 1 and "TPF0"), else the text form read back.
// Throws the converters' errors.
std::string ObjectStreamOf(const std::string& bytes);

}  // namespace vornak::cli
