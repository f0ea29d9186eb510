// Writing a whole compound file image (version 3, 512-byte sectors) from the
// tree of storages and streams held in memory.
#pragma once

#include <string>

#include "persist/containers/cfb_entry.h"

namespace vornak::cfb {

// The image of the tree.  Every stream's data must be in memory.  Siblings
// are linked as a balanced red-black tree; streams under 4096 bytes go to the
// mini stream; the FAT grows a DIFAT chain when it needs more than 109
// sectors.  Throws ECompoundFileError for a stream of 2 GiB or more.
std::string WriteImage(const Entry& root);

}  // namespace vornak::cfb
