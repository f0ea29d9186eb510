// A cutting list as a BVBS file for bending machines: one "BF2D" record per
// row whose bar a machine can bend (bvbs_record.h), ordered by grade (a row
// without one of the grades 1..6 last) and within a grade by the rows' order, each record ending with CR LF; the
// rows it cannot write are named in warnings, never dropped silently.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vornak {

class TGjCustomProject;
class TGjylbList;

struct BvbsFile {
  std::string bytes;                  // the records, ASCII
  int records = 0;
  std::vector<std::string> warnings;  // one line per row left out
};

// The rows of the list as records.  The mark p is the row's number in the
// list (from 1, as the cutting list numbers them); j is the project's name,
// r the plan given (both reduced to what a field may hold).  The figures are
// looked up as the cutting list draws them: the project's library, then the
// system library.
BvbsFile BvbsOfCuttingList(const TGjCustomProject* project, const TGjylbList& rows, const std::string& plan);

// Replaces the file with the records atomically; throws EFileError.
void WriteBvbsFile(const std::filesystem::path& path, const BvbsFile& file);

}  // namespace vornak
