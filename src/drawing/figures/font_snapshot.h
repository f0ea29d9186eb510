// The snapshot form of a figure's font: name (string), colour, size in
// points (integers), style (1 byte).  A size outside 1..9999 is not taken.
#pragma once

#include "drawing/figures/snapshot_values.h"
#include "persist/object/graphic_objects.h"

namespace vornak {

inline void WriteFontSnapshot(ValueWriter& writer, const TRvFont& font) {
  writer.WriteString(font.Name());
  writer.WriteInteger(font.Color());
  writer.WriteInteger(font.Size());
  WriteSnapshotByte(writer, font.Style());
}

inline void ReadFontSnapshot(ValueReader& reader, TRvFont& font) {
  font.SetName(reader.ReadString());
  font.SetColor(reader.ReadInteger());
  // A font given by its cell height (a positive Height) has a negative
  // size; only 0 and sizes out of all reason are left as they were.
  int32_t size = reader.ReadInteger();
  if (size != 0 && size > -10000 && size < 10000) font.SetSize(size);
  font.SetStyle(reader.ReadByte());
}

}  // namespace vornak
