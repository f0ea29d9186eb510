// Opening and saving projects through the persist layer's containers.
#include "app/project_opener.h"

#include <system_error>

#include "calc/calc_classes.h"
#include "persist/errors.h"
#include "persist/file_containers.h"
#include "persist/format.h"
#include "persist/rv_filer.h"

namespace vornak {
namespace {

// The message when a file holds another kind of object than a project.
constexpr const char* kNotAProject = "%s 不是工程文件";
constexpr const char* kCannotReplace = "不能写入文件 %s";

}  // namespace

OpenedProject OpenProjectFile(const std::filesystem::path& path) {
  RegisterCalcClasses();
  OpenedProject opened;
  opened.file = std::make_unique<TGjProjectFile>();
  switch (ContainerKindOfName(path)) {
    case ContainerKind::Compound:
      ReadDocument(path, *opened.file);
      ReadInfo(path, *opened.head);
      return opened;
    case ContainerKind::Compressed:
      LoadCompressedFile(path, *opened.file);
      break;
    case ContainerKind::Text:
      LoadTextFile(path, *opened.file);
      break;
    case ContainerKind::Unknown:
      throw Error(Format(kNotAProject, {path.string()}));
  }
  opened.file->GjProject().SysHead().AssignTo(*opened.head);
  return opened;
}

void SaveProjectFile(const std::filesystem::path& path, const TGjProjectFile& file, const TSysHeadData& head) {
  std::filesystem::path fresh = path;
  fresh += ".new~";
  try {
    WriteNewDocument(fresh, file);
    WriteInfo(fresh, head);
    std::filesystem::rename(fresh, path);
  } catch (const std::filesystem::filesystem_error&) {
    std::error_code ignored;
    std::filesystem::remove(fresh, ignored);
    throw Error(Format(kCannotReplace, {path.string()}));
  } catch (...) {
    std::error_code ignored;
    std::filesystem::remove(fresh, ignored);
    throw;
  }
}

}  // namespace vornak
