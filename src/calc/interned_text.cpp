// The program's one copy of each interned text.
#include "calc/interned_text.h"

#include <functional>
#include <mutex>
#include <set>

namespace vornak {

const std::string& InternedText::Intern(std::string_view text) {
  if (text.empty()) return Empty();
  // Never destroyed: rows in static objects may outlive any other static.
  static auto* const texts = new std::set<std::string, std::less<>>();
  static std::mutex lock;
  std::lock_guard<std::mutex> guard(lock);
  auto at = texts->find(text);
  if (at == texts->end()) at = texts->emplace(text).first;
  return *at;
}

}  // namespace vornak
