// The shipped libraries read and write back their own bytes: every figure
// class they hold keeps its stored name and its stream form.
#include <gtest/gtest.h>

#include <string>

#include "library/library_state.h"
#include "library/tk_files.h"
#include "persist/containers/byte_stream.h"
#include "persist/object/tx_writer.h"
#include "persist/stream/object_text.h"
#include "persist/text/text_codec.h"

namespace vornak {
namespace {

// The object stream of what a library stream reads back, whole.
std::string Reread(const std::string& binary, LibraryFileKind kind, const std::string& name) {
  LibraryFileContent read = ReadLibraryStream(binary, kind, name);
  EXPECT_TRUE(read.warnings.empty()) << name << ": " << read.warnings.front();
  std::string written;
  if (read.file) TTxWriter(written).WriteObject(*read.file);
  return written;
}

// The sources leave defaults out, so the first write is the file as the
// program saves it; that file reads and writes back byte for byte.
TEST(ShippedLibraryStreams, EachLibraryReadsAndWritesBackTheSameBytes) {
  RegisterLibraryClasses();
  const struct {
    const char* file;
    LibraryFileKind kind;
  } cases[] = {{"figures_103.txt", LibraryFileKind::Figures},
               {"stirrups_103.txt", LibraryFileKind::Templates},
               {"templates_103.txt", LibraryFileKind::Templates}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = std::string(VORNAK_SOURCE_DIR) + "/data/resources/" + c.file;
    std::string source;
    ObjectTextToBinary(Utf8ToGbk(ReadWholeFile(path, 1u << 30)), source);
    const std::string saved = Reread(source, c.kind, path);
    ASSERT_FALSE(saved.empty());
    EXPECT_TRUE(Reread(saved, c.kind, path) == saved);
  }
}

}  // namespace
}  // namespace vornak
