// ".GXW" files: a compound file whose only stream "Data" holds one
// TXLdProject; making one from a node's results, reading and saving it.
// A save builds the whole file in memory and replaces the old one in one
// rename; with backups on, the previous ".GXW" is kept as ".~XW" first.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "calc/xld_project.h"

namespace vornak {

class FileLayer;
class TCustomGjNodeItem;

// A cutting list of project (its system data and figure library) with the
// node's four result lists; row n (from 1, in list order) gets Xh 10 n and
// XhSm "n".
std::unique_ptr<TXLdProject> MakeCuttingList(const TGjCustomProject& project, const TCustomGjNodeItem& node);

// Numbers the rows as MakeCuttingList does.
void NumberRows(TGjylbList& rows);

// Reads the cutting list of a file into a fresh object.  A file that holds
// anything but a TXLdProject, or that does not read, is EWrongFileType
// ("文件类型不对！"); a file that cannot be read at all is EFileError.  A row
// with class code 0 takes the code of the class its FxSm names.  What the
// tolerant reader skipped is added to dropped when given.
std::unique_ptr<TXLdProject> LoadCuttingList(FileLayer& files, const std::filesystem::path& name,
                                             std::vector<std::string>* dropped = nullptr);

// The bytes of a ".GXW" file of the cutting list.
std::string CuttingListBytes(const TXLdProject& project);

// Replaces name with the cutting list.  With keepBackup, an existing file
// whose extension is ".GXW" is first copied to ".~XW"; when that fails
// nothing is saved.
void SaveCuttingList(FileLayer& files, const std::filesystem::path& name, const TXLdProject& project,
                     bool keepBackup);

// Gives every row with class code 0 the code of the class its FxSm names
// in the project's class table (rows store the name only).
void RestoreRowClasses(TXLdProject& project);

}  // namespace vornak
