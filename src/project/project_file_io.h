// Project files through a FileLayer: the container a name calls for, reading
// the "Info" header and the project, the bytes of a save, saving with the
// ".~JW" backup, and rewriting the password of the header alone.
//
// Every save builds the whole file in memory and replaces the old one in one
// rename, so at any moment the file on disk is the old project or the new
// one.  Errors propagate: EFileError, ECompoundFileError, ECompressionError,
// the reader's and the text parser's, and EWrongFileType for a file that
// holds no project.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "persist/text/errors.h"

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

// A file that holds something other than a project: "文件类型不对！".
class EWrongFileType : public Error {
 public:
  EWrongFileType();
};

// The message for a project file that cannot be read because it is damaged
// or cut short (reason the reader's message): the file, the reason and its
// ".~JW" backup when one exists.
std::string DamagedFileMessage(FileLayer& files, const std::filesystem::path& name, std::string_view reason);

// Reads the "Info" header of a compound project file into head.
void LoadProjectHeader(FileLayer& files, const std::filesystem::path& name, TSysHeadData& head);
// Reads the project of a file, in the container its name calls for, into a
// fresh object: a failed read keeps nothing.  What the tolerant reader
// skipped (a newer version's property, a class this program lacks) is added
// to dropped when given.
std::unique_ptr<TGjProjectFile> LoadProjectFile(FileLayer& files, const std::filesystem::path& name,
                                                std::vector<std::string>* dropped = nullptr);

// The bytes of a project file in the format, from the project's object
// stream: a compound file holds head as "Info" and the stream as "Data".
std::string ProjectFileBytes(ProjectFormat format, const TSysHeadData& head, std::string_view objectStream);

// Replaces name with the bytes of a project file.  With keepBackup, a ".GJW"
// that exists is first copied to ".~JW"; when that fails nothing is saved.
// The file gets the permissions of permissionsOf (by default those of the
// file it replaces).
void SaveProjectBytes(FileLayer& files, const std::filesystem::path& name, std::string_view bytes,
                      bool keepBackup, const std::filesystem::path& permissionsOf = {});

// Saves the project under name in the format the name calls for, with the
// project's own header (SysHead) as "Info".  Without the option SaveJsjg a
// copy without the calculation results is written.  keepBackup and
// permissionsOf as above.
void SaveProjectFile(FileLayer& files, const std::filesystem::path& name, const TGjProjectFile& file,
                     bool keepBackup, const std::filesystem::path& permissionsOf = {});

// Sets the password in the "Info" header of a compound project file and
// replaces the file; its other streams and the header's version stay.
void SaveProjectPassword(FileLayer& files, const std::filesystem::path& name, const std::string& password);

}  // namespace vornak
