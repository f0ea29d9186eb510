// The layout window: its widgets, the tree's renaming and menu, the boxes
// typed in place, the tiles and the choice.
#include "app/layout_window.h"

#include <QAction>
#include <QFont>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/app_texts.h"
#include "calc/gjsj_element.h"
#include "drawing/data_list.h"
#include "drawing/list_doc.h"
#include "drawing/tools/view_tools.h"
#include "drawing/ui/box_editor.h"
#include "drawing/ui/figure_image.h"
#include "drawing/ui/graphic_view_widget.h"
#include "drawing/ui/tile_view.h"
#include "grid/ui/table_input_dialog.h"
#include "library/figure_items/template_views.h"
#include "persist/object/node_item.h"
#include "persist/object/user_prompt.h"
#include "persist/text/format.h"
#include "persist/text/text_codec.h"
#include "project/current_project.h"
#include "project/gj_pj_collect.h"
#include "project/gj_project.h"
#include "project/layout_list_docs.h"
#include "project/layout_nodes.h"
#include "project/library_choice.h"
#include "project/lia_pj_collect.h"
#include "project/model_texts.h"
#include "shell/box_editing.h"
#include "uikit/qt_text.h"

namespace vornak {
namespace {

using namespace app_texts;

constexpr int kParamPageIndex = 1;
constexpr int kTileWidth = 300;
constexpr int kTileHeight = 200;
constexpr const char* kZoomToolName = "TZoomTool";
constexpr int kBeamSpanKind = 3;  // a new span chooses among the beam templates

// The tile of a layout whose template is script alone (it would draw only
// its empty sheet): its values as text in a frame.
QImage ValuesImage(TGjPjkItem& layout, QSize size) {
  QImage image = BlankTileImage(size);
  QPainter painter(&image);
  QFont font(QStringLiteral("宋体"), 9);
  painter.setFont(font);
  QString text;
  if (auto* element = dynamic_cast<TCustomGjsjElement*>(&layout.PjData())) {
    for (const std::string& line : element->Data().Lines()) text += ToQ(line) + QLatin1Char('\n');
  }
  painter.drawText(image.rect().adjusted(8, 6, -8, -6), Qt::AlignLeft | Qt::AlignTop, text);
  return image;
}

}  // namespace

// ---- the tree

TGjPjListTreeView::TGjPjListTreeView(QWidget* parent) : TTxListTreeView(parent) {
  AddMenuItem(kLayoutIndexOrder.name, kLayoutIndexOrder.caption);
}

void TGjPjListTreeView::NodeEdited(QTreeWidgetItem* node, std::string text) {
  auto* item = dynamic_cast<TLayoutNode*>(NodeItemOf(node));
  if (!item) {
    TTxListTreeView::NodeEdited(node, std::move(text));
    return;
  }
  // The window shows the applied (or the old) number on the node.
  if (OnEditLayout) OnEditLayout(*item, text);
}

void TGjPjListTreeView::MenuClick(QAction* item) {
  const QString name = item->objectName();
  if (name.compare(ToQ(kLayoutIndexOrder.name), Qt::CaseInsensitive) != 0) TTxListTreeView::MenuClick(item);
  if (OnMenuCommand) OnMenuCommand(name);
}

TGjPjInheritView::TGjPjInheritView(QWidget* parent) : TTxInheritView(parent, new TGjPjListTreeView()) {}

NodePath TGjPjInheritView::GetRootPath() const {
  TCustomNodeList* tree = IndexTree();
  if (!tree || tree->Count() == 0) return {};
  return {tree->Nodes(0)->Caption()};
}

// ---- the window

TfDef_GjPj::TfDef_GjPj(TCustomListDoc& doc, LayoutWindowMode mode, const std::string& number,
                       const TGjCustomProject* project, QWidget* parent)
    : QDialog(parent), manager_(std::make_unique<LayoutManager>(doc, mode)) {
  setObjectName(QStringLiteral("layoutWindow"));
  setWindowTitle(ToQ(kLayoutWindowCaption));
  if (project) {
    commonBarData_ = project->SysData().CyGhZj().Lines();
    sysData_ = &project->SysData();
  }
  manager_->FigureDoc().RegisterTool(kZoomToolName, "", std::make_unique<TZoomTool>());
  manager_->EndBoxEditing = [this] {
    if (boxEditor_->IsOpen()) boxEditor_->Commit();
  };
  BuildLayout();
  TGjPjListTreeView& tree = tree_->LayoutTree();
  tree_->OnSelectNode = [this](TCustomNodeItem& node, TTxInheritView&) {
    manager_->NodeSelected(&node);
    ShowState();
  };
  tree.OnEditLayout = [this](TLayoutNode& node, const std::string& text) { EditLayoutNode(node, text); };
  tree.OnMenuCommand = [this](const QString& name) { MenuCommandDone(name); };
  tree_->SetDocument(&doc);
  // 1. Showing: the given layout, else the root.
  if (TGjPjkItem* start = manager_->StartLayout(number)) SelectLayout(start);
  else tree_->SelectRoot();
  tree.setFocus();
  ShowState();
  resize(900, 600);
}

TfDef_GjPj::~TfDef_GjPj() {
  // The views leave the documents before the manager frees the figure's.
  editedBox_ = nullptr;
  tree_->SetDocument(nullptr);
  inputView_->View().SetDocument(nullptr);
}

void TfDef_GjPj::BuildLayout() {
  auto* splitter = new QSplitter(Qt::Horizontal);
  tree_ = new TGjPjInheritView(splitter);
  tree_->setObjectName(QStringLiteral("layoutTree"));
  pages_ = new QTabWidget(splitter);
  pages_->addTab(BuildGraphicPage(), ToQ(kGraphicPage));
  paramText_ = new QPlainTextEdit();
  paramText_->setObjectName(QStringLiteral("paramText"));
  paramText_->setLineWrapMode(QPlainTextEdit::NoWrap);
  paramText_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  paramText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  paramText_->setFont(QFont(QStringLiteral("宋体"), 9));
  connect(paramText_, &QPlainTextEdit::textChanged, this, [this] {
    if (!loadingText_) manager_->TextEdited(FromQ(paramText_->toPlainText()));
  });
  pages_->addTab(paramText_, ToQ(kParamPage));
  connect(pages_, &QTabWidget::currentChanged, this, &TfDef_GjPj::PageChanged);
  splitter->setStretchFactor(0, 1);
  splitter->setStretchFactor(1, 3);
  splitter->setSizes({220, 660});

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(splitter, 1);
  layout->addWidget(BuildButtons());
}

QWidget* TfDef_GjPj::BuildGraphicPage() {
  auto* page = new QWidget();
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* bar = new QToolBar(page);
  bar->setObjectName(QStringLiteral("layoutToolBar"));
  for (const MenuCommand& entry : kLayoutToolBar) {
    QAction* action = bar->addAction(ToQ(entry.caption));
    action->setObjectName(ToQ(entry.name));
    const std::string_view name = entry.name;
    connect(action, &QAction::triggered, this, [this, name] {
      TCustomGraphicView& view = inputView_->View();
      if (name == kFitWindow) view.FitToWindow();
      else if (name == kFitWidth) view.FitToWidth();
      else if (name == kZoomRect) view.SetTool(kZoomToolName);
      else if (name == kZoomOne) view.SetZoom(1);
      else if (name == kSaveLayout) manager_->LeaveLayout();
      ShowState();
    });
  }
  layout->addWidget(bar);

  graphicPage_ = new QStackedWidget(page);
  inputView_ = new GraphicViewWidget();
  inputView_->setObjectName(QStringLiteral("inputView"));
  inputView_->UseView<TGjInputView>().SetDocument(&manager_->FigureDoc());
  inputView_->viewport()->installEventFilter(this);
  boxEditor_ = new BoxEditor(inputView_->viewport());
  connect(boxEditor_, &BoxEditor::committed, this, &TfDef_GjPj::BoxEditFinished);
  connect(boxEditor_, &BoxEditor::cancelled, this, [this] { editedBox_ = nullptr; });
  graphicPage_->addWidget(inputView_);
  tiles_ = new TileView();
  tiles_->setObjectName(QStringLiteral("layoutTiles"));
  tiles_->SetTileSize(QSize(kTileWidth, kTileHeight));
  connect(tiles_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { TileClicked(tiles_->row(item)); });
  graphicPage_->addWidget(tiles_);
  layout->addWidget(graphicPage_, 1);
  return page;
}

QWidget* TfDef_GjPj::BuildButtons() {
  auto* row = new QWidget();
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto button = [&](std::string_view caption, const char* name) {
    auto* b = new QPushButton(ToQ(caption), row);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
  };
  QPushButton* table = button(kTableInputCaption, "tableInput");
  connect(table, &QPushButton::clicked, this, &TfDef_GjPj::OpenTableInput);
  QPushButton* copy = button(kDataCopyCaption, "dataCopy");
  connect(copy, &QPushButton::clicked, this, &TfDef_GjPj::CopyParameters);
  QPushButton* ok = button(kOkCaption, "ok");
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  QPushButton* cancel = button(kCancelCaption, "cancel");
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  layout->addWidget(table);
  layout->addWidget(copy);
  layout->addStretch(1);
  layout->addWidget(ok);
  layout->addWidget(cancel);
  return row;
}

std::optional<std::string> TfDef_GjPj::Choose(TGjCustomProject& project, const std::string& current,
                                              QWidget* parent) {
  CurrentProjectScope scope(&project);  // the layouts' template is looked up there
  TGjPjListDoc doc(project.GjPjk());
  TfDef_GjPj window(doc, LayoutWindowMode::Choose, current, &project, parent);
  if (window.exec() != QDialog::Accepted || !window.Manager().Result()) return std::nullopt;
  return window.Manager().Result()->PjBh();
}

bool TfDef_GjPj::ManageSpans(TDataList& spans, QWidget* parent) {
  auto* list = dynamic_cast<TLiaPjCollect*>(&spans);
  if (!list) return false;
  TGjCustomProject* project = GetCurrentProject();
  {
    TLiaPjListDoc doc(*list);
    if (project) doc.ChooseSpanTemplate = [project] { return ChooseTemplate(*project, kBeamSpanKind, ""); };
    TfDef_GjPj window(doc, LayoutWindowMode::Manage, "", project, parent);
    window.setWindowTitle(ToQ(kBeamSetWindowCaption));
    window.exec();
  }
  // The spans belong to their beam's document again, not the window's.
  if (auto* beam = dynamic_cast<TDocItem*>(list->Owner())) beam->SetDocument(beam->Document());
  return true;
}

// ---- what the manager holds, shown

void TfDef_GjPj::ShowState() {
  if (manager_->ShowsInput()) {
    if (graphicPage_->currentWidget() != inputView_ || shownLayout_ != manager_->Current()) {
      graphicPage_->setCurrentWidget(inputView_);
      inputView_->View().FitToWindow();
    }
  } else {
    FillTiles();
    graphicPage_->setCurrentWidget(tiles_);
  }
  shownLayout_ = manager_->Current();
  inputView_->viewport()->update();
  if (shownRevision_ != manager_->TextRevision()) {
    loadingText_ = true;
    paramText_->setPlainText(ToQ(manager_->ParamText()));
    loadingText_ = false;
    shownRevision_ = manager_->TextRevision();
  }
  paramText_->setReadOnly(!manager_->Current());
}

void TfDef_GjPj::FillTiles() {
  const QString selected = tiles_->CurrentKey();
  tiles_->clear();
  TGjShowView view;
  const std::vector<TGjPjkItem*> layouts = manager_->Layouts();
  for (size_t i = 0; i < layouts.size(); ++i) {
    QImage image = LayoutHasFigure(*layouts[i]) ? RenderItemImage(layouts[i]->PjData(), view, tiles_->TileSize())
                                                : ValuesImage(*layouts[i], tiles_->TileSize());
    tiles_->AddTile(QString::number(i), ToQ(layouts[i]->PjBh()), image);
  }
  tiles_->SelectKey(selected);
}

void TfDef_GjPj::SelectLayout(const TGjPjkItem* layout) {
  if (layout) tree_->ShowItem(layout);
}

void TfDef_GjPj::OpenTableInput() {
  manager_->LeaveLayout();
  const TGjPjkItem* current = manager_->Current();
  {
    TableInputDialog table(manager_->Doc(), manager_->Layouts(), sysData_, this);
    // A span's "…" offers the beam templates, as adding a span does.
    if (auto* beam = dynamic_cast<TLiaPjListDoc*>(&manager_->Doc()); beam && beam->ChooseSpanTemplate) {
      table.SetTemplateChooser([beam](int32_t, const std::string&, QWidget*) { return beam->ChooseSpanTemplate(); });
    }
    table.exec();
  }
  // Numbers may have changed and layouts come or gone: the tree anew, the
  // current layout (unless deleted) shown with its new values.
  if (!manager_->Current()) current = nullptr;
  tree_->Reset();
  if (current) SelectLayout(current);
  else tree_->SelectRoot();
  manager_->ElementEdited();
  ShowState();
}

// 3. A tile: the answer in choice mode, else the current layout.
void TfDef_GjPj::TileClicked(int row) {
  const std::vector<TGjPjkItem*> layouts = manager_->Layouts();
  if (row < 0 || static_cast<size_t>(row) >= layouts.size()) return;
  TGjPjkItem* layout = layouts[static_cast<size_t>(row)];
  if (manager_->TileClicked(layout)) {
    accept();
    return;
  }
  SelectLayout(layout);
  ShowState();
}

void TfDef_GjPj::PageChanged(int page) {
  manager_->SetPage(page == kParamPageIndex ? LayoutPage::Params : LayoutPage::Graphic);
  if (page == kParamPageIndex && boxEditor_->IsOpen()) boxEditor_->Commit();
  ShowState();
}

// 5. After a command of the tree's menu: the index order asked for, and a
// span list rebuilt, since adding or removing a span renumbers the others.
void TfDef_GjPj::MenuCommandDone(const QString& name) {
  if (name.compare(ToQ(kLayoutIndexOrder.name), Qt::CaseInsensitive) == 0) {
    DefineIndexOrder();
    return;
  }
  if (!dynamic_cast<TLiaPjListDoc*>(&manager_->Doc())) {
    ShowState();
    return;
  }
  TGjPjkItem* select = manager_->TakeAddedSpan();
  if (!select) select = manager_->Current();
  tree_->Reset();
  if (select) SelectLayout(select);
  else tree_->SelectRoot();
  ShowState();
}

void TfDef_GjPj::EditLayoutNode(TLayoutNode& node, const std::string& text) {
  TGjPjkItem* renumbered = manager_->RenameNode(node, text);
  if (QTreeWidgetItem* shown = TNodeListTreeView::TreeNodeOf(&node)) {
    tree_->TreeView()->SetFilling(true);
    shown->setText(0, ToQ(node.GetDescription()));
    tree_->TreeView()->SetFilling(false);
  }
  if (!renumbered) return;
  // The span's list has new numbers: the tree is built again, later, as
  // the tree is still inside the node's edit.
  QTimer::singleShot(0, this, [this, renumbered] {
    tree_->Reset();
    SelectLayout(renumbered);
    ShowState();
  });
}

void TfDef_GjPj::DefineIndexOrder() {
  const std::string order = manager_->IndexOrder();
  std::optional<std::string> typed =
      CurrentPrompt().InputText(std::string(kLayoutIndexOrder.caption), std::string(kLayoutIndexPrompt), order);
  if (!typed || !manager_->SetIndexOrder(*typed)) return;
  const TGjPjkItem* current = manager_->Current();
  tree_->Reset();
  if (current) SelectLayout(current);
  else tree_->SelectRoot();
  ShowState();
}

// "数据拷贝": the current layout's values start the box.
void TfDef_GjPj::CopyParameters() {
  if (!manager_->Current()) return;
  bool ok = false;
  QString text = QInputDialog::getMultiLineText(this, ToQ(model_texts::kParameterCopyCaption),
                                                ToQ(model_texts::kByNameFormat), ToQ(manager_->ParamText()), &ok);
  if (!ok) return;
  std::vector<std::string> lines;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    std::string trimmed(TrimBlanks(FromQ(line)));
    if (!trimmed.empty()) lines.push_back(trimmed);
  }
  const int changed = manager_->CopyParameters(lines);
  ShowState();
  CurrentPrompt().ShowMessage(Format(kLayoutsChanged, {static_cast<int64_t>(changed)}));
}

void TfDef_GjPj::done(int result) {
  // 6. Closing: the choice, the current layout left, the views detached.
  TGjPjkItem* selectedTile = nullptr;
  bool isRow = false;
  const int row = tiles_->CurrentKey().toInt(&isRow);
  const std::vector<TGjPjkItem*> layouts = manager_->Layouts();
  if (isRow && row >= 0 && static_cast<size_t>(row) < layouts.size() && graphicPage_->currentWidget() == tiles_) {
    selectedTile = layouts[static_cast<size_t>(row)];
  }
  tree_->TreeView()->CommitEdit();
  manager_->Close(result == QDialog::Accepted, selectedTile);
  shownLayout_ = nullptr;
  QDialog::done(result);
}

// ---- boxes typed in place

TCustomGjsjElement* TfDef_GjPj::CurrentElement() const {
  TGjPjkItem* layout = manager_->Current();
  return layout ? dynamic_cast<TCustomGjsjElement*>(&layout->PjData()) : nullptr;
}

bool TfDef_GjPj::eventFilter(QObject* watched, QEvent* event) {
  if (watched == inputView_->viewport() && event->type() == QEvent::MouseButtonPress &&
      inputView_->View().CurrentToolName() != kZoomToolName) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    TCustomGjsjElement* element = CurrentElement();
    if (mouse->button() == Qt::LeftButton && element) {
      const QPoint at = mouse->position().toPoint();
      if (boxEditor_->IsOpen()) boxEditor_->Commit();
      if (TCustomGjInput* box = BoxAtPixel(inputView_->View(), *element, {at.x(), at.y()})) {
        EditBox(box);
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

bool TfDef_GjPj::EditBox(TCustomGjInput* box) {
  TCustomGjsjElement* element = CurrentElement();
  if (!element || !box) return false;
  std::vector<TCustomGjInput*> boxes = BoxesInInputOrder(*element);
  if (std::find(boxes.begin(), boxes.end(), box) == boxes.end()) return false;
  const BoxEditing editor = EditorFor(*box, commonBarData_);
  editedBox_ = box;
  boxEditor_->Open(EditorRectInView(inputView_->View(), editor), editor.text, editor.choices, inputView_->font());
  return true;
}

void TfDef_GjPj::BoxEditFinished(const QString& text, int step) {
  TCustomGjInput* box = std::exchange(editedBox_, nullptr);
  TCustomGjsjElement* element = CurrentElement();
  if (!box || !element) return;
  if (WouldChange(*element, *box, FromQ(text))) {
    manager_->Doc().SaveUndo();
    CommitBoxText(*element, *box, FromQ(text));
    manager_->ElementEdited();
    ShowState();
  }
  if (step != 0) {
    QTimer::singleShot(0, this, [this, box, step] {
      if (TCustomGjsjElement* current = CurrentElement()) EditBox(NextBox(*current, box, step < 0));
    });
  }
}

}  // namespace vornak
