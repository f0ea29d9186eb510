// Snapshot of text lines.
#include "project/lines_snapshot.h"

#include "persist/text/errors.h"
#include "persist/text/persist_texts.h"
#include "persist/stream/value_stream.h"

namespace vornak {

void WriteSnapshotLines(ValueWriter& writer, const std::vector<std::string>& lines) {
  writer.WriteInteger(static_cast<int32_t>(lines.size()));
  for (const std::string& line : lines) writer.WriteString(line);
}

std::vector<std::string> ReadSnapshotLines(ValueReader& reader) {
  int32_t count = reader.ReadInteger();
  // Every line takes at least one byte, so a larger count is forged.
  if (count < 0 || static_cast<size_t>(count) > reader.Remaining()) {
    throw EReadError(FormatText(texts::kTooManyItems, std::to_string(count)));
  }
  std::vector<std::string> lines;
  lines.reserve(count);
  for (int32_t i = 0; i < count; ++i) lines.push_back(reader.ReadString());
  return lines;
}

}  // namespace vornak
