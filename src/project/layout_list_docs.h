// The list documents of the layout window: TGjPjListDoc over a stirrup
// layout library (the project's GjPjk) and TLiaPjListDoc over a beam's span
// list.  A new layout asks for its number, a new span for its template.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "drawing/list_doc.h"

namespace vornak {

class TGjPjCollect;
class TLiaPjCollect;

class TGjPjListDoc : public TCustomListDoc {
  VORNAK_CLASS(TGjPjListDoc)
 public:
  explicit TGjPjListDoc(TRvPersistent* owner = nullptr) : TCustomListDoc(owner) {}
  // Shows list (kept by its project; it must outlive the document's use).
  explicit TGjPjListDoc(TGjPjCollect& list);

  // A new layout numbered through the prompt "请输入配筋编号:" (asked again
  // after a refused number); null when the user cancels.  The values are
  // not used: a layout's only index field is its number.
  TDocItem* CreateItem(const FieldValues& values) override;
  TDocItem* InsertNewItem(const FieldValues& values, TDocItem* before) override;
};

class TLiaPjListDoc : public TCustomListDoc {
  VORNAK_CLASS(TLiaPjListDoc)
 public:
  explicit TLiaPjListDoc(TRvPersistent* owner = nullptr) : TCustomListDoc(owner) {}
  // Shows list (kept by its beam element).
  explicit TLiaPjListDoc(TLiaPjCollect& list);

  // Chooses the template of a new span (the beam templates, kind 3); unset
  // or nothing: no span is made.
  std::function<std::optional<std::string>()> ChooseSpanTemplate;

  // A new span of the chosen template, its values the template's, numbered
  // "n:" + template when the second value (the node's caption below the
  // root) starts with a span number n; the list then orders itself.  Null
  // when no template was chosen.
  TDocItem* CreateItem(const FieldValues& values) override;
  TDocItem* InsertNewItem(const FieldValues& values, TDocItem* before) override;

  // The index tree with the spans in list order (captions sorted as text
  // would put span 10 before span 2).
  std::unique_ptr<TCustomNodeList> BuildTree() override;
};

}  // namespace vornak
