// vornak-make-system-library OUTPUT.txt SYSDATA.ini FIGURES.txt STIRRUPS.txt
// TEMPLATES.txt: the build-time tool that assembles the default system
// library (resource 103), a project file holding
//   - the system data of SYSDATA.ini, read as the program reads it, so that
//     new projects get the same tables whichever of the two they start from;
//   - the rebar figures of FIGURES.txt (a TGjtkFile), the stirrup figures of
//     STIRRUPS.txt and the component templates of TEMPLATES.txt (TMbtkFiles),
//     all three text forms in UTF-8.
// OUTPUT.txt is the project's text form in UTF-8, packed by
// vornak-pack-resources --utf8.  Anything the reader had to skip in a source
// is an error: the shipped library must read back whole.
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "library/tk_files.h"
#include "persist/containers/byte_stream.h"
#include "persist/object/tx_writer.h"
#include "persist/stream/object_text.h"
#include "persist/text/errors.h"
#include "persist/text/text_codec.h"
#include "project/gj_project.h"
#include "tools/utf8_source.h"

namespace {

using vornak::Error;

// The library of a UTF-8 text-form source.
vornak::LibraryFileContent ReadSource(const char* path, vornak::LibraryFileKind kind) {
  std::string text = vornak::tools::Utf8SourceToGbk(vornak::ReadWholeFile(path, 1u << 30), path);
  std::string binary;
  vornak::ObjectTextToBinary(text, binary);
  vornak::LibraryFileContent content = vornak::ReadLibraryStream(binary, kind, path);
  if (!content.warnings.empty()) throw Error(std::string(path) + ": " + content.warnings.front());
  return content;
}

// Stirrup figures are kept as templates (as ".MBK" files carry them) and
// become stirrup figures here.
void MoveAsStirrupFigures(vornak::TCustomTkCollect& from, vornak::TGgtCollect& target) {
  for (int i = 0; i < from.Count(); ++i) {
    auto figure = std::make_unique<vornak::TGgtkItem>();
    figure->Assign(*from.Item(i));
    target.Add(std::move(figure));
  }
}

void Assemble(char** argv) {
  vornak::RegisterProjectClasses();
  vornak::TGjProjectFile file;
  vornak::TGjProject& project = file.GjProject();
  project.SysData().LoadFromIni(argv[2]);
  project.SysData().Gcsm().SetRq("");  // no build date in the resource
  if (project.SysData().Csbhk().Count() == 0) throw Error(std::string(argv[2]) + ": no floors read");

  vornak::LibraryFileContent figures = ReadSource(argv[3], vornak::LibraryFileKind::Figures);
  vornak::MoveLibraryItems(*figures.items, project.Gjtk());
  vornak::LibraryFileContent stirrups = ReadSource(argv[4], vornak::LibraryFileKind::Templates);
  MoveAsStirrupFigures(*stirrups.items, project.Ggtk());
  vornak::LibraryFileContent templates = ReadSource(argv[5], vornak::LibraryFileKind::Templates);
  vornak::MoveLibraryItems(*templates.items, project.Mbtk());

  std::string binary;
  vornak::TTxWriter writer(binary);
  writer.WriteObject(file);
  std::string text;
  vornak::ObjectBinaryToText(binary, text);
  vornak::WriteFileAtomically(argv[1], vornak::GbkToUtf8(text));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fputs("usage: vornak-make-system-library OUTPUT.txt SYSDATA.ini FIGURES.txt STIRRUPS.txt TEMPLATES.txt\n",
               stderr);
    return 2;
  }
  try {
    Assemble(argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vornak-make-system-library: %s\n", error.what());
    return 1;
  }
  return 0;
}
