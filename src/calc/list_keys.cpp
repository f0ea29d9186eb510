// Keys of the keyed result lists.
#include "calc/list_keys.h"

#include <charconv>

namespace vornak {

std::string JoinKey(std::initializer_list<KeyField> fields) {
  std::string key;
  for (const KeyField& field : fields) {
    if (!key.empty()) key += ';';
    char digits[16];
    char* end = std::to_chars(digits, digits + sizeof digits, field.value).ptr;
    const int length = static_cast<int>(end - digits);
    if (length < field.width) key.append(static_cast<size_t>(field.width - length), ' ');
    key.append(digits, static_cast<size_t>(end - digits));
  }
  return key;
}

}  // namespace vornak
