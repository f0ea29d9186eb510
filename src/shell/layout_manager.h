// The rules of the layout window "箍筋配筋管理" without its widgets: which
// layout is current, what the figure page and the "参数表" text show, how a
// layout is left (its text or figure values kept), what the list's
// notifications change, and what the window answers in choice mode.  The
// widget forwards its events here and shows the state it reads back.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/record_figure_doc.h"

namespace vornak {

class TCustomListDoc;
class TCustomNodeItem;
class TGjPjkItem;
class TLayoutNode;

// Whether the layout's element has something to draw: its template (or
// figure) holds figures.  A template of script alone draws only its empty
// sheet.
bool LayoutHasFigure(TGjPjkItem& layout);

// Manage: edit the list.  Choose: pick a layout for ChooseLayout.
enum class LayoutWindowMode : uint8_t { Manage, Choose };
enum class LayoutPage : uint8_t { Graphic, Params };  // "图形界面", "参数表"

class LayoutManager {
 public:
  // doc: the list document the window edits (not owned; it outlives the
  // manager, or the manager is closed first).
  LayoutManager(TCustomListDoc& doc, LayoutWindowMode mode);
  ~LayoutManager();
  LayoutManager(const LayoutManager&) = delete;
  LayoutManager& operator=(const LayoutManager&) = delete;

  LayoutWindowMode Mode() const { return mode_; }
  TCustomListDoc& Doc() const { return doc_; }
  // The input view's document: the current layout's element when it has a
  // figure, else nothing.
  TShowFiguresDoc& FigureDoc() { return figureDoc_; }
  // The layout whose element is shown, or null.
  TGjPjkItem* Current() const { return current_; }
  // Whether "图形界面" shows the input view (else the tiles of all layouts).
  bool ShowsInput() const { return current_ != nullptr; }
  // The list's layouts in order, one tile each.
  std::vector<TGjPjkItem*> Layouts() const;

  // ---- the "参数表" text: the widget shows it when TextRevision changed
  // and reports every edit.
  const std::string& ParamText() const { return text_; }
  int TextRevision() const { return textRevision_; }
  bool TextModified() const { return textModified_; }
  void TextEdited(std::string text);
  LayoutPage Page() const { return page_; }
  // Called by the widget when the box being typed in the input view is to
  // be finished (leaving a layout); unset does nothing.
  std::function<void()> EndBoxEditing;

  // 1. Showing: the layout numbered number (letter case ignored) to select,
  // or null for the root.
  TGjPjkItem* StartLayout(const std::string& number) const;
  // 2. A tree node was selected: the current layout is left; a layout's node
  // makes it current, any other node (or none) shows the tiles.
  void NodeSelected(const TCustomNodeItem* node);
  // The current layout's element was edited in the input view: the figure
  // and the text show its values again.
  void ElementEdited();
  // 3. A tile was clicked.  Choice mode: the layout becomes the result and
  // the answer is true (the window closes with OK).  Management mode: it
  // becomes current (the widget selects its node) and the answer is false.
  bool TileClicked(TGjPjkItem* layout);
  // 4. Leaving the current layout ("数据保存", a node change, closing): the
  // box being typed ends; on "参数表" the text's lines become the element's
  // values, otherwise the text is reloaded from the element.
  void LeaveLayout();
  // Switching pages: leaving "参数表" with a modified text applies it,
  // entering it reloads it.
  void SetPage(LayoutPage page);
  // 5. A layout's node text edited: the node applies it (a refused number
  // changes nothing).  A span renumbers its list: the answer is the span,
  // to be selected again in the rebuilt tree; otherwise null.
  TGjPjkItem* RenameNode(TLayoutNode& node, const std::string& text);
  // A span added since the last call (to be selected once the tree is
  // rebuilt), or null; the call forgets it.
  TGjPjkItem* TakeAddedSpan();
  // "数据拷贝": lines name "=" value become the values of every layout of
  // the current layout's template, as one undo step; the number of layouts
  // changed (0 without a current layout).
  int CopyParameters(const std::vector<std::string>& lines);
  // "检索次序": the list's index fields, comma-separated.
  std::string IndexOrder() const;
  // Takes typed as the new order: true when it changed (the tree is to be
  // rebuilt).  Names that are no field of the list's records, or none at
  // all, show "检索次序只能由%s组成" and change nothing.
  bool SetIndexOrder(const std::string& typed);
  // 6. Closing: in choice mode without a result, the selected tile's layout
  // (null: none), else the current layout, becomes it; the current layout is
  // left; the views are detached.  ok: the window closes with "确定"; Cancel
  // answers nothing.
  void Close(bool ok, TGjPjkItem* selectedTile);
  // The layout chosen in choice mode, or null.
  TGjPjkItem* Result() const { return result_; }
  bool Closed() const { return closed_; }

 private:
  class ListWatcher;
  void MakeCurrent(TGjPjkItem* layout);
  // The current layout's element in the figure document, if it has a figure.
  void ShowFigure();
  void DropCurrent();
  void LoadText();
  void ApplyText();

  TCustomListDoc& doc_;
  LayoutWindowMode mode_;
  TShowFiguresDoc figureDoc_;
  std::unique_ptr<ListWatcher> watcher_;
  TGjPjkItem* current_ = nullptr;     // a layout of doc_; not owned
  TGjPjkItem* result_ = nullptr;      // choice mode's answer; not owned
  TGjPjkItem* addedSpan_ = nullptr;   // to be selected; not owned
  std::string text_;
  int textRevision_ = 0;
  bool textModified_ = false;
  LayoutPage page_ = LayoutPage::Graphic;
  bool closed_ = false;
};

}  // namespace vornak
