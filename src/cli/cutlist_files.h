// The cutting-list files (".GXW", and its backup ".~XW") in the commands
// that also take projects: calc recalculates one, report shows its tables.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "calc/xld_project.h"

namespace vornak {
class RebarTables;
enum class RebarTableKind : uint8_t;
}  // namespace vornak

namespace vornak::cli {

struct CalcOptions;

// True for ".GXW" and ".~XW" names.
bool IsCuttingListName(const std::string& path);
// Reads the cutting list (its reader's warnings on stderr); throws Error,
// "文件类型不对！" for a file that holds anything else.  lossless: what
// the reader skipped refuses the command unless force, as project saves do.
std::unique_ptr<TXLdProject> OpenCuttingList(const std::string& path, bool lossless = false, bool force = false);
// Saves the cutting list under path, keeping the previous ".GXW" as ".~XW"
// when the program's settings say so.
void SaveCuttingListFile(const std::string& path, const TXLdProject& list);

// calc on a cutting list: every row recalculated, then as calc prints a
// project (alarm lines, rows and weight by grade; --rows, --stats), --out
// saving the recalculated list.
int CalcCuttingList(const CalcOptions& options);
// Gives the tables the cutting list's lists; throws Error for the tables a
// cutting list does not have (the two summaries).
void ShowCuttingList(RebarTables& tables, const TXLdProject& list, RebarTableKind kind);

}  // namespace vornak::cli
