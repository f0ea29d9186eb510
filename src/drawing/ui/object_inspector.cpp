// The object inspector window.
#include "drawing/ui/object_inspector.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontDialog>
#include <QHeaderView>
#include <QLayout>
#include <QTreeView>
#include <QVBoxLayout>

#include "drawing/inspector/inspector_texts.h"
#include "drawing/inspector/property_row.h"
#include "drawing/ui/property_delegate.h"
#include "drawing/ui/property_model.h"
#include "persist/object/graphic_objects.h"
#include "persist/text/text_codec.h"
#include "uikit/qt_text.h"

namespace vornak {

// Lives among the host's children, made before the inspector joins them, so
// it is freed first when the host goes and takes the inspector out in time.
class DockGuard : public QObject {
 public:
  // inspector_ is a QPointer, so a guard that outlives its inspector finds null and does nothing.
  DockGuard(QWidget* host, TObjInspector* inspector) : QObject(host), host_(host), inspector_(inspector) {}
  ~DockGuard() override {
    // A guard still pending deletion on a host the inspector has already left does nothing either.
    if (!inspector_ || inspector_->host_ != host_) return;
    // guard_ is cleared first, so that Detach does not schedule the deletion of a guard that is
    // already being destroyed.
    inspector_->guard_ = nullptr;  // going now
    inspector_->Detach();
  }

 private:
  QWidget* host_;
  QPointer<TObjInspector> inspector_;
};

namespace {

constexpr int kRowHeight = 18;
constexpr int kColumnWidth = 100;

// One editor serves every inspector; it is kept in a function-local static.
TObjInspector::DictionaryEditor& InstalledDictionaryEditor() {
  static TObjInspector::DictionaryEditor editor;
  return editor;
}

}  // namespace

// Without a parent the inspector opens as a tool window. model_ can take session_ because session_
// is declared before it, and so is built first.
TObjInspector::TObjInspector(QWidget* parent)
    : QWidget(parent, parent ? Qt::Widget : Qt::Tool),
      model_(new PropertyModel(session_, this)),
      tree_(new QTreeView(this)) {
  setObjectName("ObjInspector");
  setWindowTitle(ToQ(inspector_texts::kCaption));
  setFont(QFont(ToQ(TRvFont::kDefaultName), 9));
  resize(204, 220);
  tree_->setObjectName("InspGrid");
  tree_->setModel(model_);
  tree_->setItemDelegate(new PropertyDelegate(tree_));
  tree_->setHeaderHidden(true);
  tree_->setColumnWidth(PropertyModel::NameColumn, kColumnWidth);
  tree_->setUniformRowHeights(true);
  tree_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  tree_->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked |
                         QAbstractItemView::EditKeyPressed | QAbstractItemView::DoubleClicked);
  tree_->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* dictionary = new QAction(ToQ(inspector_texts::kDictionaryCommand), tree_);
  dictionary->setObjectName("pI_DefDir");
  // Visibility is read only once, here, so an editor installed after this inspector is built
  // leaves the item hidden.
  dictionary->setVisible(static_cast<bool>(InstalledDictionaryEditor()));
  connect(dictionary, &QAction::triggered, this, &TObjInspector::EditDictionary);
  tree_->addAction(dictionary);
  auto* font = new QAction(ToQ(inspector_texts::kFontCommand), tree_);
  font->setObjectName("pI_Font");
  connect(font, &QAction::triggered, this, &TObjInspector::ChooseFont);
  tree_->addAction(font);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(tree_);
}

// The model goes before the session it forwards to (members are freed
// before the children).
TObjInspector::~TObjInspector() {
  tree_->setModel(nullptr);
  delete model_;
}

TObjInspector& TObjInspector::Shared() {
  // Because this is a QPointer, if the shared inspector is deleted some other way, the next call
  // makes a new one.
  static QPointer<TObjInspector> shared;
  if (!shared) {
    shared = new TObjInspector();
    // The shared inspector belongs to no window, so it is freed when the application quits.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { delete shared.data(); });
  }
  return *shared;
}

void TObjInspector::SetSelection(TDocument* doc, std::vector<TPersistent*> objects, const TDocView* view) {
  session_.SetSelection(doc, std::move(objects), view);
}

void TObjInspector::SetDictionaryEditor(DictionaryEditor editor) { InstalledDictionaryEditor() = std::move(editor); }

std::vector<std::string> TObjInspector::CurrentRowNames() const {
  const PropertyRow* row = PropertyModel::RowOf(tree_->currentIndex());
  if (row && row->SetMember() >= 0) row = row->Parent();  // a set member: its set's property
  if (!row || row->Targets().empty()) return {};
  const std::string& name = row->Info().Name();
  // Only the first target's class qualifies the second name, even when several objects are
  // selected.
  return {UpperCaseAscii(name), UpperCaseAscii(row->Targets().front().object->ClassName() + "." + name)};
}

// "编辑字典": the labels change in the dictionary, so the rows are shown again.
void TObjInspector::EditDictionary() {
  if (!InstalledDictionaryEditor()) return;
  InstalledDictionaryEditor()(this, CurrentRowNames());
  session_.Relabel();
}

// "字体": the grid takes the chosen font; its rows follow the font's height.
void TObjInspector::ChooseFont() {
  bool ok = false;
  QFont chosen = QFontDialog::getFont(&ok, tree_->font(), this);
  if (ok) tree_->setFont(chosen);
}

void TObjInspector::Dock(QWidget* host) {
  if (!host || host == host_) return;
  // Docking elsewhere first detaches from the old host, and docking into the current host is
  // ignored.
  Detach();
  guard_ = new DockGuard(host, this);
  host_ = host;
  hostWindow_ = host->window();
  // The host's window is watched so that closing it detaches the inspector.
  hostWindow_->installEventFilter(this);
  setParent(host, Qt::Widget);
  if (host->layout()) host->layout()->addWidget(this);
  show();
}

void TObjInspector::Detach() {
  if (!host_ && !parentWidget()) return;
  if (hostWindow_) hostWindow_->removeEventFilter(this);
  // The old guard is deleted later, and until then its check against host_ keeps it from detaching
  // the inspector again.
  if (guard_ && host_) guard_->deleteLater();
  guard_ = nullptr;
  host_ = nullptr;
  hostWindow_ = nullptr;
  hide();
  // With no parent and the Tool flag, the inspector becomes its own hidden window again.
  setParent(nullptr, Qt::Tool);
}

bool TObjInspector::eventFilter(QObject* watched, QEvent* event) {
  // The close event is not consumed, because the base filter's result, which lets it through, is
  // returned.
  if (watched == hostWindow_ && event->type() == QEvent::Close) Detach();
  return QWidget::eventFilter(watched, event);
}

}  // namespace vornak
