// Project files through a FileLayer: the container a name calls for, reading
// the "Info" header and the project, the bytes of a save, saving with the
// ".~JW" backup, and rewriting the password of the header alone.
//
// Every save builds the whole file in memory and replaces the old one in one
// rename, so at any moment the file on disk is the old project or the new
// one.  Errors propagate: EFileError, ECompoundFileError, ECompressionError,
// the reader's and the text parser's, and Error("文件类型不对！") for a file
// that holds no project.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace vornak {

class FileLayer;
class TGjProjectFile;
class TSysHeadData;

// How a project is stored under a name, told by its whole extension without
// letter case: ".txt" the text form, ".sys" and ".bin" a plain compressed
// file, any other a compound file with "Info" and "Data".
enum class ProjectFormat { Compound, Text, Compressed };
ProjectFormat ProjectFormatOfName(const std::filesystem::path& name);

// True when name's whole extension is extension, ignoring letter case.
bool HasExtension(const std::filesystem::path& name, std::string_view extension);
// name with its extension replaced (or added): "a.txt" -> "a.GJW".
std::filesystem::path WithExtension(const std::filesystem::path& name, std::string_view extension);

// Reads the "Info" header of a compound project file into head.
void LoadProjectHeader(FileLayer& files, const std::filesystem::path& name, TSysHeadData& head);
// Reads the project of a file, in the container its name calls for, into a
// fresh object: a failed read keeps nothing.
std::unique_ptr<TGjProjectFile> LoadProjectFile(FileLayer& files, const std::filesystem::path& name);

// The bytes of a project file in the format, from the project's object
// stream: a compound file holds head as "Info" and the stream as "Data".
std::string ProjectFileBytes(ProjectFormat format, const TSysHeadData& head, std::string_view objectStream);

// Replaces name with the bytes of a project file.  With keepBackup, a ".GJW"
// that exists is first copied to ".~JW"; when that fails nothing is saved.
void SaveProjectBytes(FileLayer& files, const std::filesystem::path& name, std::string_view bytes,
                      bool keepBackup);

// Saves the project under name in the format the name calls for, with the
// project's own header (SysHead) as "Info".  Without the option SaveJsjg a
// copy without the calculation results is written.  keepBackup as above.
void SaveProjectFile(FileLayer& files, const std::filesystem::path& name, const TGjProjectFile& file,
                     bool keepBackup);

// Sets the password in the "Info" header of a compound project file and
// replaces the file; its other streams and the header's version stay.
void SaveProjectPassword(FileLayer& files, const std::filesystem::path& name, const std::string& password);

}  // namespace vornak
