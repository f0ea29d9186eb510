// Built-in resources: compressed object streams compiled into the program,
// found by number (the "ECDIR" resources 101 to 104).  Each is kept in the
// repository as a text-form object file and packed at build time by
// vornak-pack-resources (see cmake/VornakResources.cmake).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vornak {

// Resource numbers (fixed: files and callers name them).
inline constexpr int kDictionaryResource = 101;        // translation dictionary
inline constexpr int kTemplateLibraryResource = 102;   // built-in template library
inline constexpr int kSystemProjectResource = 103;     // default system library
inline constexpr int kTemplateLibrary2Resource = 104;  // second template library

struct BuiltInResource {
  int id;
  std::string_view compressed;  // one zlib stream; static storage
};

// Called by the generated code at start-up; returns true.  A number given
// twice keeps its first resource.
bool RegisterBuiltInResources(std::span<const BuiltInResource> resources);

// The compressed bytes of a resource; nothing when the program has none.
std::optional<std::string_view> FindBuiltInResource(int id);

// The object stream of a resource, decompressed with the progress bar;
// EResourceNotFound ("Resource 103 not found") when there is none.
std::string LoadResourceBytes(int id);

}  // namespace vornak
