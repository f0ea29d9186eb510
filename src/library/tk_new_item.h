// Asking for the fields of a library item the user creates at a position of
// the library tree; the fields of the levels above the position are set from
// its path already.
#pragma once

#include <cstddef>

namespace vornak {

class TCustomTkCollect;
class TCustomTxSpaceItem;

// Rebar figures: the use ("请输入钢筋用途:", offering "常用钢筋") unless the
// path set it, then the number ("请输入钢筋编号:") until the collection
// accepts it (an empty number or a refused duplicate shows "钢筋编号重复,请重新
// 输入" or "编号不能为空" and asks again).  Templates and stirrup figures:
// the type ("请输入组件类型:", offering "常用组件") when the tree has a type
// level the path does not reach, then the number ("请输入组件编号:", or
// "请输入箍筋编号:" without a type level; refusal "编号重复,请重新输入").
// pathDepth: the number of index levels the position's path sets.  False
// when the user cancels: the item is then not to be created.
bool AskNewItemFields(TCustomTxSpaceItem& item, TCustomTkCollect& collection, size_t pathDepth);

}  // namespace vornak
