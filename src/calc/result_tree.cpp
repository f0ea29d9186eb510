// Building the result tree and finding its nodes.
#include "calc/result_tree.h"

#include <string>
#include <vector>

#include "calc/result_texts.h"
#include "drawing/sortable_key.h"
#include "persist/text/number_parse.h"
#include "persist/text/text_codec.h"
#include "project/gj_project.h"
#include "project/gjsjk_doc.h"

namespace vornak {

namespace {

namespace t = result_texts;

std::string LevelNameOf(std::string_view field) {
  if (SameText(field, "Csh")) return std::string(t::kLevelFloor);
  if (SameText(field, "Fxgcdh")) return std::string(t::kLevelClass);
  if (SameText(field, "Gjbh")) return std::string(t::kLevelComponent);
  return std::string(t::kLevelOther);
}

// Without a comma the whole caption is returned, because find gives npos.
std::string_view BeforeComma(std::string_view caption) { return caption.substr(0, caption.find(',')); }

// Mirrors from (at depth, 0 for the root) below into.
void Mirror(const TCustomNodeItem& from, TCustomGjNodeItem& into, const std::vector<std::string>& fields,
            size_t depth) {
  // The root (depth 0) and any level deeper than the index fields get an empty field, so their
  // level name is kLevelOther.
  const std::string field = depth >= 1 && depth <= fields.size() ? fields[depth - 1] : std::string();
  {
    LockScope stored(into);  // the caption as it is, not normalised
    into.SetCaption(from.Caption());
  }
  // At the component level the description is the caption up to its first comma; other levels copy
  // the source description.
  into.SetDescription(SameText(field, "Gjbh") ? std::string(BeforeComma(from.Caption())) : from.GetDescription());
  into.SetLevelName(LevelNameOf(field));
  into.SetImageIndex(from.ImageIndex());
  into.SetData(from.Data());
  if (!from.Children()) return;
  for (int i = 0; i < from.Children()->Count(); ++i) {
    const TCustomNodeItem* child = from.Children()->Nodes(i);
    // Null children are skipped, so into can end up with fewer children than from.
    if (!child) continue;
    auto node = std::make_unique<TCustomGjNodeItem>();
    Mirror(*child, *node, fields, depth + 1);
    into.AddChild(std::move(node));
  }
}

}  // namespace

// A key matches by the full caption, the caption before a comma, or the description, ignoring
// letter case. Failing those, it matches when both SortableKeyToInt of the caption and ParseInt32
// of the key succeed and give equal numbers.
bool MatchesNodeKey(std::string_view caption, std::string_view description, std::string_view key) {
  if (SameText(caption, key) || SameText(BeforeComma(caption), key) || SameText(description, key)) return true;
  const std::optional<int32_t> code = SortableKeyToInt(caption);
  const std::optional<int32_t> wanted = ParseInt32(key);
  return code && wanted && *code == *wanted;
}

std::unique_ptr<TCustomGjNodeItem> BuildResultTree(TGjProject& project) {
  TGjsjkDoc& doc = project.ZGjsjk();
  const std::vector<std::string> fields = doc.Records().IndexFields().Lines();
  std::unique_ptr<TCustomNodeList> tree = doc.BuildTree();
  auto root = std::make_unique<TCustomGjNodeItem>();
  // Only the first node of the built tree is mirrored, with its children, into the new root. An
  // empty tree gives a root that Mirror never touched.
  if (tree->Count() > 0 && tree->Nodes(0)) Mirror(*tree->Nodes(0), *root, fields, 0);
  return root;
}

// Each "/"-separated part selects the first child that MatchesNodeKey accepts. An empty path
// returns root, and a part with no match returns null.
TCustomGjNodeItem* FindResultNode(TCustomGjNodeItem& root, std::string_view path) {
  TCustomGjNodeItem* node = &root;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view key = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    TCustomGjNodeItem* found = nullptr;
    for (int i = 0; i < node->ChildCount() && !found; ++i) {
      TCustomGjNodeItem* child = node->GjChild(i);
      if (child && MatchesNodeKey(child->Caption(), child->GetDescription(), key)) found = child;
    }
    if (!found) return nullptr;
    node = found;
  }
  return node;
}

}  // namespace vornak
