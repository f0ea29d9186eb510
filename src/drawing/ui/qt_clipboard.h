// QtClipboard: the core's clipboard on the system clipboard, each format a
// MIME type of its data.
#pragma once

#include "drawing/clipboard.h"

namespace vornak {

class QtClipboard final : public Clipboard {
 public:
  void Clear() override;
  // Keeps the formats already there.
  void SetData(std::string_view format, std::string bytes) override;
  bool HasFormat(std::string_view format) const override;
  std::optional<std::string> GetData(std::string_view format) const override;
};

}  // namespace vornak
