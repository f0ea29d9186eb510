// Clipboard: named formats holding bytes, as the copy and paste commands
// use it, with an in-memory default until the window layer installs the
// system clipboard.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vornak {

// The format of a copied selection: the stream form of a list of items.
inline constexpr std::string_view kComponentFormat = "application/x-vornak-component";

class Clipboard {
 public:
  virtual ~Clipboard() = default;

  // Removes every format.
  virtual void Clear() = 0;
  // Stores bytes under a format, beside the other formats present.
  virtual void SetData(std::string_view format, std::string bytes) = 0;
  virtual bool HasFormat(std::string_view format) const = 0;
  // The bytes of a format, or nothing when it is absent.
  virtual std::optional<std::string> GetData(std::string_view format) const = 0;
};

class MemoryClipboard final : public Clipboard {
 public:
  void Clear() override { formats_.clear(); }
  void SetData(std::string_view format, std::string bytes) override {
    formats_[std::string(format)] = std::move(bytes);
  }
  bool HasFormat(std::string_view format) const override { return formats_.find(format) != formats_.end(); }
  std::optional<std::string> GetData(std::string_view format) const override {
    auto it = formats_.find(format);
    if (it == formats_.end()) return std::nullopt;
    return it->second;
  }

 private:
  std::map<std::string, std::string, std::less<>> formats_;
};

}  // namespace vornak
