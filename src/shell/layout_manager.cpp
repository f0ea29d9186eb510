// The layout window's rules.
#include "shell/layout_manager.h"

#include "calc/comma_text.h"
#include "calc/gjsj_element.h"
#include "drawing/data_list.h"
#include "drawing/doc_view.h"
#include "drawing/record_fields.h"
#include "library/mb_space.h"
#include "drawing/list_doc.h"
#include "persist/object/class_info.h"
#include "persist/object/node_item.h"
#include "persist/object/user_prompt.h"
#include "persist/text/format.h"
#include "persist/text/text_codec.h"
#include "project/gj_pj_collect.h"
#include "project/layout_nodes.h"
#include "project/lia_pj_collect.h"
#include "shell/shell_texts.h"

namespace vornak {
namespace {

// Null for a null layout and also when the layout's data is not a TCustomGjsjElement.
TCustomGjsjElement* ElementOf(TGjPjkItem* layout) {
  return layout ? dynamic_cast<TCustomGjsjElement*>(&layout->PjData()) : nullptr;
}

}  // namespace

bool LayoutHasFigure(TGjPjkItem& layout) {
  TCustomGjsjElement* element = ElementOf(&layout);
  if (!element) return false;
  // Template() and Figure() are read only after the input is pushed; the layout has a figure if
  // either space holds at least one.
  element->PushInputToTemplate();  // looks the template up, as showing it does
  const TCustomMbSpace* shapes[] = {element->Template(), element->Figure()};
  for (const TCustomMbSpace* space : shapes) {
    if (space && space->Figures().Count() > 0) return true;
  }
  return false;
}

// The list's notifications: the current layout must not outlive its item,
// and an added span is selected once the tree shows it.
class LayoutManager::ListWatcher : public TDocView {
 public:
  explicit ListWatcher(LayoutManager& manager) : manager_(manager) {}
  // Reset drops the current layout and the pending added span, because the items they point to are
  // gone.
  void Reset() override {
    TDocView::Reset();
    manager_.DropCurrent();
    manager_.addedSpan_ = nullptr;
  }
  void DocumentRefreshed() override { manager_.DropCurrent(); }
  // Only spans are remembered; TakeAddedSpan hands one out a single time.
  void ItemAdded(TDocItem* item) override {
    if (auto* span = dynamic_cast<TLiaPjkItem*>(item)) manager_.addedSpan_ = span;
  }
  void ItemDeleted(TDocItem* item, TDocView* sender) override {
    // Every pointer the manager holds to the deleted item is cleared, so none dangles.
    TDocView::ItemDeleted(item, sender);
    if (item == manager_.current_) manager_.DropCurrent();
    if (item == manager_.addedSpan_) manager_.addedSpan_ = nullptr;
    if (item == manager_.result_) manager_.result_ = nullptr;
  }

 private:
  LayoutManager& manager_;
};

LayoutManager::LayoutManager(TCustomListDoc& doc, LayoutWindowMode mode)
    : doc_(doc), mode_(mode), watcher_(std::make_unique<ListWatcher>(*this)) {
  // The watcher stays attached until Close or the destructor detaches it.
  watcher_->SetDocument(&doc_);
}

LayoutManager::~LayoutManager() {
  // The figure is released before the watcher detaches.
  figureDoc_.Show(nullptr);
  watcher_->SetDocument(nullptr);
}

std::vector<TGjPjkItem*> LayoutManager::Layouts() const {
  std::vector<TGjPjkItem*> layouts;
  if (TDataList* list = doc_.DataList()) {
    for (int i = 0; i < list->Count(); ++i) {
      // Only items of type TGjPjkItem are collected, in list order; there are none without a data
      // list.
      if (auto* layout = list->ItemAs<TGjPjkItem>(i)) layouts.push_back(layout);
    }
  }
  return layouts;
}

void LayoutManager::TextEdited(std::string text) {
  text_ = std::move(text);
  // The flag makes ApplyText write the text back instead of just reloading it.
  textModified_ = true;
}

TGjPjkItem* LayoutManager::StartLayout(const std::string& number) const {
  // An empty number finds nothing; otherwise the first layout whose number matches by SameText is
  // returned.
  if (number.empty()) return nullptr;
  for (TGjPjkItem* layout : Layouts()) {
    if (SameText(layout->PjBh(), number)) return layout;
  }
  return nullptr;
}

void LayoutManager::NodeSelected(const TCustomNodeItem* node) {
  // The old layout is left first, so pending text edits are applied to it and not to the newly
  // selected one.
  LeaveLayout();
  MakeCurrent(node ? dynamic_cast<TGjPjkItem*>(node->Data()) : nullptr);
}

void LayoutManager::ElementEdited() {
  if (!current_) return;
  ShowFigure();
  LoadText();
}

bool LayoutManager::TileClicked(TGjPjkItem* layout) {
  if (!layout) return false;
  // In Choose mode a click only records the answer and returns true, leaving the current layout as
  // it is.
  if (mode_ == LayoutWindowMode::Choose) {
    result_ = layout;
    return true;
  }
  LeaveLayout();
  MakeCurrent(layout);
  return false;
}

void LayoutManager::LeaveLayout() {
  // Box editing is ended even when no layout is current; on the Params page the text is then
  // written back, otherwise reloaded.
  if (EndBoxEditing) EndBoxEditing();
  if (!current_) return;
  if (page_ == LayoutPage::Params) ApplyText();
  else LoadText();
}

void LayoutManager::SetPage(LayoutPage page) {
  if (page == page_) return;
  // Leaving Params applies the text; entering Params loads it fresh.
  if (page_ == LayoutPage::Params) ApplyText();
  page_ = page;
  if (page_ == LayoutPage::Params) LoadText();
}

TGjPjkItem* LayoutManager::RenameNode(TLayoutNode& node, const std::string& text) {
  // Null when the caption edit fails or the node's layout is not a TLiaPjkItem.
  if (!node.EditCaption(text)) return nullptr;
  return dynamic_cast<TLiaPjkItem*>(node.Layout());
}

TGjPjkItem* LayoutManager::TakeAddedSpan() {
  TGjPjkItem* span = addedSpan_;
  addedSpan_ = nullptr;
  return span;
}

int LayoutManager::CopyParameters(const std::vector<std::string>& lines) {
  TCustomGjsjElement* source = ElementOf(current_);
  if (!source || lines.empty()) return 0;
  // Pending text edits reach the current element first; a single undo step then covers every
  // layout changed by the copy.
  LeaveLayout();
  doc_.SaveUndo();
  const std::string text = JoinCommaText(lines);
  int changed = 0;
  for (TGjPjkItem* layout : Layouts()) {
    TCustomGjsjElement* element = ElementOf(layout);
    // Every layout with the same template key, the current one included, receives the text; only
    // those whose input text actually changed are counted.
    if (!element || !SameText(element->Mbbh(), source->Mbbh())) continue;
    const std::string before = element->GetInputText();
    element->SetInputText(text);
    if (element->GetInputText() != before) ++changed;
  }
  ShowFigure();
  LoadText();
  return changed;
}

std::string LayoutManager::IndexOrder() const {
  return doc_.DataList() ? JoinCommaText(doc_.DataList()->IndexFields().Lines()) : std::string();
}

bool LayoutManager::SetIndexOrder(const std::string& typed) {
  TDataList* list = doc_.DataList();
  if (!list) return false;
  std::vector<std::string> fields;
  // Blank fields are dropped and the rest trimmed: " Csh, ,Gjbh" gives Csh and Gjbh.
  for (const std::string& field : SplitCommaText(typed)) {
    if (!TrimBlanks(field).empty()) fields.emplace_back(TrimBlanks(field));
  }
  bool known = !fields.empty();
  for (const std::string& field : fields) {
    const PropertyInfo* prop = list->ItemClass().FindProperty(field);
    // Every field must name a property of the item class that is a record field; an empty list is
    // also rejected.
    known = known && prop && IsRecordField(*prop);
  }
  if (!known) {
    std::vector<std::string> names;
    for (const PropertyInfo* prop : list->ItemClass().Properties()) {
      if (IsRecordField(*prop)) names.push_back(prop->Name());
    }
    CurrentPrompt().ShowError(Format(shell_texts::kBadLayoutIndexOrder, {JoinCommaText(names)}));
    return false;
  }
  // An unchanged order returns false without leaving the layout or touching the list.
  if (SameText(JoinCommaText(fields), IndexOrder())) return false;
  LeaveLayout();
  list->SetIndexFields(std::move(fields));
  return true;
}

void LayoutManager::Close(bool ok, TGjPjkItem* selectedTile) {
  // Later calls do nothing once closed. Cancel clears the answer; OK in Choose mode without a
  // clicked tile takes the selected tile, else the current layout.
  if (closed_) return;
  // "确定" on the layout being shown answers it too: the window may open on
  // the current number, and OK must not lose it.
  if (!ok) result_ = nullptr;
  else if (mode_ == LayoutWindowMode::Choose && !result_) result_ = selectedTile ? selectedTile : current_;
  LeaveLayout();
  DropCurrent();
  watcher_->SetDocument(nullptr);
  closed_ = true;
}

// ---- private

void LayoutManager::MakeCurrent(TGjPjkItem* layout) {
  current_ = layout;
  ShowFigure();
  LoadText();
}

void LayoutManager::ShowFigure() {
  figureDoc_.Show(ElementOf(current_));
  // The element is shown first; it is hidden again when LayoutHasFigure finds no figure.
  if (current_ && !LayoutHasFigure(*current_)) figureDoc_.Show(nullptr);
}

void LayoutManager::DropCurrent() {
  current_ = nullptr;
  figureDoc_.Show(nullptr);
  // Reloading after the drop empties the text, since no element is current.
  LoadText();
}

void LayoutManager::LoadText() {
  text_.clear();
  if (TCustomGjsjElement* element = ElementOf(current_)) {
    for (const std::string& line : element->Data().Lines()) text_ += line + "\n";
  }
  textModified_ = false;
  // Each line is newline-terminated; the revision changes on every load, even when the text is
  // unchanged.
  ++textRevision_;
}

// Only an edited text is written back: one undo step per applied edit.
void LayoutManager::ApplyText() {
  TCustomGjsjElement* element = ElementOf(current_);
  // Unedited text is only reloaded, with no undo step.
  if (!element || !textModified_) {
    LoadText();
    return;
  }
  std::vector<std::string> lines;
  size_t start = 0;
  // The loop runs to text_.size() so a last line without a newline is read too; lines are trimmed
  // and blank ones dropped, so "a\n\n b \n" gives a and b.
  while (start <= text_.size()) {
    size_t end = text_.find('\n', start);
    if (end == std::string::npos) end = text_.size();
    std::string line(TrimBlanks(std::string_view(text_).substr(start, end - start)));
    if (!line.empty()) lines.push_back(line);
    start = end + 1;
  }
  // The undo step is saved before the element's input text changes.
  doc_.SaveUndo();
  element->SetInputText(JoinCommaText(lines));
  ShowFigure();
  LoadText();
}

}  // namespace vornak
