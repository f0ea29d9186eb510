// The project tree's badges.
#include "shell/tree_badges.h"

#include <array>

#include "calc/gj_function_library.h"
#include "persist/text/text_codec.h"
#include "project/gjsjk_item.h"
#include "project/gjsjk_nodes.h"
#include "shell/shell_texts.h"

namespace vornak {
namespace {

using namespace shell_texts;

// Kinds take their colours in turn, by code.
constexpr std::array<uint32_t, 8> kKindColors = {0xC0392B, 0x2471A3, 0x1E8449, 0xAF601A,
                                                 0x7D3C98, 0x117A65, 0xB7950B, 0x5D6D7E};
constexpr uint32_t kPlainColor = 0x909090;

// The first character of a UTF-8 text.
std::string FirstCharacter(const std::string& text) {
  if (text.empty()) return {};
  const auto lead = static_cast<unsigned char>(text[0]);
  const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return text.substr(0, length);
}

}  // namespace

NodeBadge KindBadge(int32_t code) {
  const TGJFunctionEntry* kind = GjFunctionLibrary().Find(code);
  if (!kind || kind->name.empty()) return {std::string(kUnknownKindBadge), kPlainColor};
  const size_t slot = static_cast<size_t>(code < 0 ? -code : code) % kKindColors.size();
  return {FirstCharacter(kind->name), kKindColors[slot]};
}

NodeBadge BadgeOf(const TCustomNodeItem& node) {
  if (auto* record = dynamic_cast<TGjsjkItem*>(node.Data())) return KindBadge(record->Lx());
  if (!node.ParentNode()) return {std::string(kProjectBadge), 0x1F618D};
  if (auto* table = dynamic_cast<const TNodeGjsjkTable*>(&node)) {
    if (SameText(table->Field(), "Csh")) return {std::string(kFloorBadge), 0x1E8449};
    return {std::string(kClassBadge), 0xAF601A};
  }
  if (dynamic_cast<const TNodeGjsjkGjbh*>(&node)) return {std::string(kNumberBadge), 0x7D3C98};
  return {{}, kPlainColor};
}

}  // namespace vornak
