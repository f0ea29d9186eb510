// Every message of vornak-cli's own, in one place.  "%s" and "%zu" are
// filled by FormatMessage; the messages of the layers below pass unchanged.
#pragma once

namespace vornak::cli::texts {

inline constexpr const char* kStreamOptionError = "Option --stream needs a stream name";
inline constexpr const char* kUnknownOption = "Unknown option %s";
inline constexpr const char* kFileCount = "Expected %zu file names";
inline constexpr const char* kFileIsEmpty = "File %s is empty";
inline constexpr const char* kDamagedInfo = "The \"Info\" stream of %s is damaged: %s";
inline constexpr const char* kOutOfMemory = "Not enough memory";
// An error the tolerant reader dropped (the property or item was skipped).
inline constexpr const char* kWarning = "Warning: %s";

// vornak-cli calc.
inline constexpr const char* kNodeNotFound = "No node %s in the project tree";
inline constexpr const char* kOptionNeedsValue = "Option %s needs a value";
inline constexpr const char* kCalcCancelled = "The calculation was cancelled";

}  // namespace vornak::cli::texts
