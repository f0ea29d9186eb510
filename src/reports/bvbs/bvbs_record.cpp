// Writing a BVBS record and its checksum.
#include "reports/bvbs/bvbs_record.h"

#include <cmath>

#include "persist/text/format_float.h"

namespace vornak {
namespace {

// Whole millimetres or degrees, halves away from zero as a drawing
// dimension is rounded.
int64_t Whole(Extended value) { return static_cast<int64_t>(std::llround(static_cast<double>(value))); }

std::string DiameterText(int32_t diameter10) {
  std::string text = std::to_string(diameter10 / 10);
  if (diameter10 % 10 != 0) text += "." + std::to_string(diameter10 % 10);
  return text;
}

// Three decimals, halves away from zero as the tables round.
std::string WeightText(Extended kg) { return FormatFloat("0.000", kg); }

void AddField(std::string& record, char key, std::string_view value) {
  record += key;
  record += value;
  record += '@';
}

}  // namespace

int BvbsChecksum(std::string_view text) {
  uint64_t sum = 0;
  for (char c : text) sum += static_cast<unsigned char>(c);
  return 96 - static_cast<int>(sum % 32);
}

std::string BvbsFieldText(std::string_view text) {
  std::string field;
  for (char c : text) {
    if (c >= 0x20 && c <= 0x7E && c != '@') field += c;
  }
  return field;
}

std::string BvbsRecord(const BvbsBar& bar) {
  std::string record = "BF2D@H";
  AddField(record, 'j', BvbsFieldText(bar.project));
  AddField(record, 'r', BvbsFieldText(bar.plan));
  AddField(record, 'i', "");
  AddField(record, 'p', BvbsFieldText(bar.mark));
  AddField(record, 'l', std::to_string(bar.length));
  AddField(record, 'n', std::to_string(bar.count));
  AddField(record, 'e', WeightText(bar.weight));
  AddField(record, 'd', DiameterText(bar.diameter10));
  AddField(record, 'g', BvbsFieldText(bar.grade));
  AddField(record, 's', bar.mandrel ? std::to_string(*bar.mandrel) : std::string());
  record += 'G';
  for (size_t i = 0; i < bar.legs.size(); ++i) {
    AddField(record, 'l', std::to_string(Whole(bar.legs[i].length)));
    AddField(record, 'w', std::to_string(i + 1 < bar.legs.size() ? Whole(bar.legs[i].bend) : 0));
  }
  record += 'C';
  record += std::to_string(BvbsChecksum(record));
  record += '@';
  return record;
}

}  // namespace vornak
