// Finding library items: a key is looked up in the project's own library
// first, then, once the system library is ready, in the system library; and
// the choice lists of the input dialogs, which offer the project's items and
// the system items they do not hide.  Neither owns or copies an item.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "library/tk_collections.h"

namespace vornak {

class TCustomNodeList;

// The three libraries of a project (or of the system library); a missing
// one is null.  Not owned.
struct LibrarySet {
  const TGjtCollect* Gjtk = nullptr;  // rebar figures
  const TGgtCollect* Ggtk = nullptr;  // stirrup figures
  const TMbtCollect* Mbtk = nullptr;  // component templates
};

class LibraryLookup {
 public:
  LibraryLookup(LibrarySet project, LibrarySet system) : project_(project), system_(system) {}

  // The item of the key (ASCII case folded), or null.
  TGjTkItem* FindFigure(std::string_view key) const;
  TGgtkItem* FindStirrupFigure(std::string_view key) const;
  TMbtkItem* FindTemplate(std::string_view key) const;
  // The template space of the item, or null.
  TCustomMbSpace* FigureSpace(std::string_view key) const;
  TCustomMbSpace* StirrupFigureSpace(std::string_view key) const;
  TCustomMbSpace* TemplateSpace(std::string_view key) const;

 private:
  TCustomTxSpaceItem* Find(const TCustomTkCollect* project, const TCustomTkCollect* system,
                           std::string_view key) const;

  LibrarySet project_;
  LibrarySet system_;
};

// The library kinds of choices: 0 figures, 1 stirrup figures, 2 templates,
// 3..kLastLibraryKind templates of one type.
inline constexpr int kLastLibraryKind = 15;

// The template type word of library kinds 3..15 (梁, 柱, 墙, 板, 基础, 桩, 楼梯,
// 缩尺, 连梁, none, 其他, 圈梁, 集水坑); empty for other kinds.
std::string_view KindTypeWord(int kind);

// A library choice: caption and index fields of its tree, and the items
// offered (not owned; they stay in their libraries).
struct LibraryChoice {
  std::string caption;
  std::vector<std::string> indexFields;
  std::vector<TCustomTxSpaceItem*> items;
};

// The choice of library kind k, empty until the system library is ready:
//   0  "钢筋图库" (GjtYt,Gjtbh): the project's figures, then the system
//      figures whose number is not offered yet;
//   1  "箍筋图库" (Mbtbh): stirrup figures the same way;
//   2  "组件图库" (MbtLx,Mbtbh): the project's templates only;
//   3..15  word + "配筋图库" (11: "平法梁,连梁配筋图库") (Mbtbh): the
//      templates whose type MbtLx is the kind's word, project first.
LibraryChoice BuildLibraryChoice(int kind, const LibrarySet& project, const LibrarySet& system);

// The tree of a choice: one root captioned with the choice's caption, each
// item placed along the index fields; nodes refer to the items (Data).
std::unique_ptr<TCustomNodeList> BuildChoiceTree(const LibraryChoice& choice);

}  // namespace vornak
