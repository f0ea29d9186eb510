// The table of built-in resources.
#include "persist/containers/resources.h"

#include <algorithm>
#include <vector>

#include "persist/containers/byte_stream.h"
#include "persist/containers/container_errors.h"
#include "persist/containers/container_text.h"
#include "persist/containers/file_containers.h"

namespace vornak {
namespace {

// A function-local static is built on first use, so registrations made from static initialisers in
// other files find a constructed vector whatever the initialisation order.
std::vector<BuiltInResource>& Table() {
  static std::vector<BuiltInResource> table;  // filled during static initialisation
  return table;
}

}  // namespace

bool RegisterBuiltInResources(std::span<const BuiltInResource> resources) {
  for (const auto& resource : resources) {
    // The lookup before each push keeps the first resource for a number, also for duplicates
    // within one span; the search is linear over the table.
    if (!FindBuiltInResource(resource.id)) Table().push_back(resource);
  }
  return true;
}

std::optional<std::string_view> FindBuiltInResource(int id) {
  const auto& table = Table();
  auto it = std::find_if(table.begin(), table.end(), [id](const BuiltInResource& r) { return r.id == id; });
  if (it == table.end()) return std::nullopt;
  return it->compressed;
}

std::string LoadResourceBytes(int id) {
  auto compressed = FindBuiltInResource(id);
  if (!compressed) throw EResourceNotFound(container_text::Format(container_text::kResourceNotFound, std::to_string(id)));
  // The view is copied into a MemoryStream so that ReadCompressedBytes reads it as an ordinary
  // ByteStream.
  MemoryStream source{std::string(*compressed)};
  return ReadCompressedBytes(source);
}

}  // namespace vornak
