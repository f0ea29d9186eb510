// Reading snapshot values the way the setters take them: a snapshot also
// comes from the clipboard, so a value outside a setter's range (a scale
// that is not positive, a number that is not finite, an enumeration past
// its last member) leaves the field as it was.
#pragma once

#include <cmath>
#include <cstdint>

#include "persist/stream/value_stream.h"

namespace vornak {

// A single byte, as the snapshots of pens and enumerations store it.
inline void WriteSnapshotByte(ValueWriter& writer, uint8_t value) {
  const char byte = static_cast<char>(value);
  writer.WriteRawBytes({&byte, 1});
}

// Reads an Extended and keeps it when it is finite and `accept` agrees.
template <class Accept>
void ReadCheckedExtended(ValueReader& reader, Extended& field, Accept accept) {
  Extended value = reader.ReadExtended();
  if (std::isfinite(value) && accept(value)) field = value;
}

inline void ReadFiniteExtended(ValueReader& reader, Extended& field) {
  ReadCheckedExtended(reader, field, [](Extended) { return true; });
}

// Reads a byte (or an integer) and keeps it when it names a member 0..count-1.
template <class Enum>
void ReadEnumByte(ValueReader& reader, Enum& field, int count) {
  uint8_t value = reader.ReadByte();
  if (value < count) field = static_cast<Enum>(value);
}

template <class Enum>
void ReadEnumInteger(ValueReader& reader, Enum& field, int count) {
  int32_t value = reader.ReadInteger();
  if (value >= 0 && value < count) field = static_cast<Enum>(value);
}

}  // namespace vornak
