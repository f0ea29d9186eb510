// Slab files (".PJK", "图形配筋文件"):
//
//   file := compound file with the single stream "Data"
//   Data := zlib (RFC 1950, level 1) of the object stream
//           List "TPF0" "TGclFiguresDoc" Figures=vaPersistent TGclSpace Null
//
// no "Info", no version, no password; the document's page settings are
// not stored.  Reading is capped (the largest compound file) and all or
// nothing: the file is read into a fresh document, and only a whole read is
// copied into the target.  Writing replaces the file atomically.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vornak {

class FileLayer;
class TCustomGclFiguresDoc;

// The file's bytes for the document.
std::string SlabFileBytes(const TCustomGclFiguresDoc& doc);
// Reads the bytes of a slab file into doc; returns what the tolerant reader
// dropped (items of the wrong class, values out of range).  A file that is
// no compound file, has no "Data", does not decompress or read, or holds
// another document throws Error ("图形配筋文件%s无法读入: ...") and leaves doc
// unchanged.
std::vector<std::string> ReadSlabFileBytes(std::string_view bytes, const std::string& name,
                                           TCustomGclFiguresDoc& doc);

// The same through a file layer.
std::vector<std::string> ReadSlabFile(FileLayer& files, const std::filesystem::path& path,
                                      TCustomGclFiguresDoc& doc);
void WriteSlabFile(FileLayer& files, const std::filesystem::path& path, const TCustomGclFiguresDoc& doc);

}  // namespace vornak
