#include "documented_checksum.h"

namespace vornak::test {

bool HasDocumentedChecksum(const std::string& record) {
  const size_t block = record.rfind("@C");
  if (block == std::string::npos || record.size() < block + 5 || record.back() != '@') return false;
  const std::string digits = record.substr(block + 2, record.size() - block - 3);
  if (digits.size() != 2 || digits.find_first_not_of("0123456789") != std::string::npos) return false;
  long sum = 0;
  for (size_t i = 0; i <= block + 1; ++i) sum += static_cast<unsigned char>(record[i]);
  return std::stoi(digits) == 96 - static_cast<int>(sum % 32);
}

}  // namespace vornak::test
