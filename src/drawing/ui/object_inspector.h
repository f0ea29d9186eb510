// TObjInspector: the program's one object inspector ("属性定义"): a
// two-column tree of the current selection's properties with the value
// editors, over an inspector session.  Windows hand it their selections
// and may dock it; it never belongs to them: when the window it is docked in
// closes or goes away, it leaves that window hidden, so no window frees it.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "drawing/inspector/inspector_session.h"

class QTreeView;

namespace vornak {

class PropertyModel;

class TObjInspector : public QWidget {
  Q_OBJECT
 public:
  // A tool window of its own until it is docked.
  explicit TObjInspector(QWidget* parent = nullptr);
  ~TObjInspector() override;

  // The program's inspector: made on first use, freed when the application
  // quits.
  static TObjInspector& Shared();

  InspectorSession& Session() { return session_; }
  PropertyModel& Model() const { return *model_; }
  QTreeView& Tree() const { return *tree_; }

  // Hands over a selection (the view's entry when a view is given).
  void SetSelection(TDocument* doc, std::vector<TPersistent*> objects, const TDocView* view = nullptr);
  void ShowSelectionOf(const TDocView& view) { session_.ShowSelectionOf(view); }
  // The view's window closes: the previous selection shows again.
  void ReleaseView(const TDocView* view) { session_.ReleaseView(view); }

  // The dictionary's editor, which the program installs (this layer does
  // not know its dialog): opened with the names the current row's label is
  // looked up by, the property's own and the one qualified by its object's
  // class ("WIDTH", "TPEN.WIDTH"); none without a current row.  Without an
  // editor the pop-up item "编辑字典" is hidden.
  using DictionaryEditor = std::function<void(QWidget* parent, const std::vector<std::string>& names)>;
  static void SetDictionaryEditor(DictionaryEditor editor);
  // The names the dictionary item opens the editor with.
  std::vector<std::string> CurrentRowNames() const;

  // Puts the inspector into host (its layout when it has one) and shows it.
  void Dock(QWidget* host);
  // Leaves the host, hidden, as a tool window of its own again.
  void Detach();
  QWidget* Host() const { return host_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class DockGuard;
  void ChooseFont();
  void EditDictionary();

  InspectorSession session_;
  PropertyModel* model_;         // a child
  QTreeView* tree_;              // a child
  QPointer<QWidget> host_;       // where it is docked; not owned
  QPointer<QWidget> hostWindow_; // whose closing detaches it
  QPointer<QObject> guard_;      // a child of host_ that detaches it when host_ goes
};

}  // namespace vornak
