// The system library's load.
#include "project/system_library.h"

#include <exception>

#include "library/library_state.h"
#include "persist/containers/resources.h"
#include "persist/object/loading.h"
#include "persist/object/tx_reader.h"
#include "persist/text/errors.h"
#include "project/current_project.h"
#include "project/file_layer.h"
#include "project/gj_project.h"
#include "project/project_file_io.h"
#include "project/settings_paths.h"

namespace vornak {
namespace {

std::unique_ptr<TGjProjectFile>& LoadedLibrary() {
  static std::unique_ptr<TGjProjectFile> library;
  return library;
}

std::unique_ptr<TGjProjectFile> ReadResource() {
  const std::string bytes = LoadResourceBytes(kSystemProjectResource);
  auto file = std::make_unique<TGjProjectFile>();
  LoadingScope loading;
  TTxReader(bytes).ReadRoot(*file);
  return file;
}

}  // namespace

std::unique_ptr<TGjProjectFile> ReadSystemLibrary(const std::optional<std::filesystem::path>& file,
                                                  SystemLibrarySource& source) {
  RegisterProjectClasses();
  source = {};
  if (file) {
    source.file = file;
    try {
      return LoadProjectFile(DiskFiles(), *file);
    } catch (const std::exception& error) {
      source.fileError = error.what();
    }
  }
  if (FindBuiltInResource(kSystemProjectResource)) {
    try {
      std::unique_ptr<TGjProjectFile> library = ReadResource();
      source.fromResource = true;
      return library;
    } catch (const Error&) {
      // A damaged resource is a fault of the build; the tests catch it.
    }
  }
  return std::make_unique<TGjProjectFile>();
}

const SystemLibrarySource& LoadSystemLibrary() {
  static SystemLibrarySource source;
  std::unique_ptr<TGjProjectFile>& library = LoadedLibrary();
  if (library) return source;
  try {
    LoadBuiltInTemplates();
  } catch (const Error&) {
    // As the program always did: the built-in templates are then missing.
  }
  library = ReadSystemLibrary(FindSettingsFile(kSystemLibraryFileName), source);
  library->GjProject().NotifyChanged();
  SetSystemProject(&library->GjProject());
  SetLibraryReady(true);
  return source;
}

TGjProjectFile* SystemLibrary() { return LoadedLibrary().get(); }

std::filesystem::path SystemLibrarySavePath() { return WritableSettingsFile(kSystemLibraryFileName); }

void SaveSystemLibrary(FileLayer& files, const std::filesystem::path& path, const TGjProjectFile& library) {
  // A ".Bin" name is the plain compressed form; no backup copy: the old
  // file stays until the new one is complete.
  if (!HasExtension(path, ".Bin")) throw EWrongFileType();
  SaveProjectFile(files, path, library, false);
}

}  // namespace vornak
