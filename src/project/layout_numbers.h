// The numbers of stirrup layouts and beam spans as the user gives them: the
// prompt for a new layout, the caption edits of their tree nodes, and the
// number of a span created from a template choice.
#pragma once

#include <string>
#include <vector>

namespace vornak {

class TGjPjkItem;
class TGjPjCollect;
class TLiaPjkItem;

// Asks "请输入配筋编号:" until the user cancels (false) or gives a number the
// list accepts, which becomes the item's PjBh.  An empty number shows
// "编号不能为空", a refused duplicate "编号重复,请重新输入", and it asks again.
bool AskNewLayoutNumber(TGjPjkItem& item, TGjPjCollect& list);

// A layout node's caption edited to text: PjBh takes it when the item's list
// accepts it; otherwise "编号重复,修改无效!!" is shown and PjBh stays.
bool RenameLayout(TGjPjkItem& item, const std::string& text);

// A span node's caption edited to text: a non-empty text becomes PjBh.
bool RenameSpan(TLiaPjkItem& item, const std::string& text);

// The PjBh of a span made from a template choice: the template id, prefixed
// with "n:" when the last creation value (the caption of the tree node the
// span is added on) starts with a span number n.
std::string NewSpanPjBh(const std::string& templateId, const std::vector<std::string>& creationValues);

}  // namespace vornak
