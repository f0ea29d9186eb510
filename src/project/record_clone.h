// 克隆 on a node of the project tree: the node's records are copied with
// the value of the node's own level changed.  The level's index field
// decides the question:
//   "Csh"     a floor chosen from the floor table ("选择楼层"); Cancel stops
//   "Fxgcdh"  error "项目不能克隆！"; nothing is cloned
//   "Gjbh"    "新构件编号" and "个数" asked apart (caption "请输入"),
//             pre-filled with the source's; a number with "," or an empty
//             one, or a count that is not a positive integer, is refused
//             with a message; a number the project has asks "构件编号%s已存
//             在,是否继续?"
//   "Lx", "Srsm"  the copies keep the value
// The source is kept as snapshot copies, never as pointers into the
// document, so it survives deletes, undo and rebuilds until it is pasted.
// The copies are added after one undo snapshot and need calculation.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vornak {

class TCustomNodeItem;
class TGjCustomProject;
class TGjsjkDoc;
class TGjsjkItem;

struct CloneSource {
  std::string field;                   // the index field of the node's level
  std::vector<std::string> snapshots;  // the node's records, as snapshot copies
};

// The index field of node's level in its tree (the root has none: empty).
std::string LevelField(const TCustomNodeItem& node);

// The clone source of node; nullopt for the root and for nodes without
// records.
std::optional<CloneSource> TakeCloneSource(const TCustomNodeItem& node);

// Asks the level's question (CurrentPrompt) and adds the copies to doc;
// returns the records added (none when refused or cancelled).  project
// gives the floor table (the document's project when null).
std::vector<TGjsjkItem*> CloneRecords(TGjsjkDoc& doc, const CloneSource& source,
                                      TGjCustomProject* project = nullptr);

// A floor of the project's floor table chosen by the user ("选择楼层",
// lines "number description", the current floor offered first); nullopt
// when cancelled or when the table is empty.
std::optional<int32_t> ChooseFloor(const TGjCustomProject* project, int32_t current);

// A component number the user typed: nullopt when it holds "," or is empty
// (the error "构件编号"…"不能含逗号" or "构件编号不能为空" is shown).
std::optional<std::string> CheckGjbhText(const std::string& text);

}  // namespace vornak
