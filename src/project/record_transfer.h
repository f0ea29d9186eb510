// Export and import of component records: a plain compressed project file
// (TGjProjectFile) holding copies of the chosen records.
#pragma once

#include <filesystem>
#include <vector>

namespace vornak {

class TGjsjkDoc;
class TGjsjkItem;

// Writes copies of the records into a new project file.  An existing file is
// replaced only after "文件名%s已存在,确实要覆盖?" is confirmed (false when
// not).  A file that cannot be written throws Error.
bool ExportRecords(const std::vector<const TGjsjkItem*>& records,
                   const std::filesystem::path& fileName);

// Reads a project file and moves its records into the document (an undo
// snapshot first when there are any); returns the records added, which need
// calculation (their results were calculated in another project).  A file
// that cannot be read throws Error and the document stays as it was.
std::vector<TGjsjkItem*> ImportRecords(TGjsjkDoc& doc, const std::filesystem::path& fileName);

}  // namespace vornak
