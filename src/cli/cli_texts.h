// Every message of vornak-cli's own, in one place.  "%s" and "%zu" are
// filled by FormatMessage; the messages of the layers below pass unchanged.
#pragma once

namespace vornak::cli::texts {

inline constexpr const char* kStreamOptionError = "Option --stream needs a stream name";
inline constexpr const char* kFileIsEmpty = "File %s is empty";
inline constexpr const char* kDamagedInfo = "The \"Info\" stream of %s is damaged: %s";
inline constexpr const char* kOutOfMemory = "Not enough memory";
// report: its options, a node path that names no node, a node without
// records, an alarm line of the calculation it ran.
inline constexpr const char* kUnknownTable = "Unknown table %s (配筋表 重量表 统计表1 统计表2 接头表 套定额表, "
                                             "or bars weights summary1 summary2 joints quota)";
inline constexpr const char* kUnknownFormat = "Unknown format %s (text, csv or xlsx)";
inline constexpr const char* kXlsxNeedsOut = "The xlsx format needs --out FILE";
inline constexpr const char* kNodeNotFound = "No node %s in the project tree";
inline constexpr const char* kNoRecords = "No component records below node %s";
inline constexpr const char* kAlarm = "Alarm: %s";
inline constexpr const char* kCalculatedPending = "Calculated %s component records without results";
// The node of the empty path in messages.
inline constexpr const char* kWholeProject = "/";
// An error the tolerant reader dropped (the property or item was skipped).
inline constexpr const char* kWarning = "Warning: %s";

// vornak-cli calc (and kNodeNotFound above).
inline constexpr const char* kCalcCancelled = "The calculation was cancelled";
// Saving a project the reader had to skip data of (--out): refused unless
// --force; a backup that holds such data is never replaced.
inline constexpr const char* kLossySave =
    "%s was read with skipped data (see the warnings): saving it would lose that data. "
    "Use --force to save anyway";
inline constexpr const char* kBackupKept =
    "Warning: %s holds data this program skips: it is kept, and no new backup is made";
inline constexpr const char* kBackupInTheWay =
    "Not saved: %s would be saved without a backup, and its backup %s holds data this program skips";

// vornak-cli table.
inline constexpr const char* kUnknownTableAction = "Unknown table action %s (export or import)";
inline constexpr const char* kUnknownSeparator =
    "Unknown separator %s (comma, semicolon, blank, tab, quoted or special)";
inline constexpr const char* kTableNotImported = "Nothing imported, the project is not saved: %s";

// vornak-cli summary.
inline constexpr const char* kTargetIsSource = "The target %s is one of the projects summed";
inline constexpr const char* kSummaryNotSaved = "Nothing summed, %s is not saved";
inline constexpr const char* kNothingSummed = "Nothing summed";

}  // namespace vornak::cli::texts
