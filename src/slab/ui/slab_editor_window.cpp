// The slab editor window: its widgets and the commands it forwards.
#include "slab/ui/slab_editor_window.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QFileDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "drawing/drawing_services.h"
#include "drawing/tools/block_operations.h"
#include "drawing/tools/point_tools.h"
#include "drawing/tools/select_tool.h"
#include "drawing/ui/graphic_view_widget.h"
#include "drawing/ui/object_inspector.h"
#include "drawing/ui/qt_printer.h"
#include "drawing/ui/tx_inherit_view.h"
#include "persist/object/user_prompt.h"
#include "persist/text/errors.h"
#include "persist/text/format.h"
#include "project/file_layer.h"
#include "project/gj_project.h"
#include "project/system_library.h"
#include "slab/slab_element.h"
#include "slab/slab_page_settings.h"
#include "slab/slab_texts.h"
#include "slab/ui/slab_qt_dialogs.h"
#include "uikit/busy_cursor.h"
#include "uikit/command_actions.h"
#include "uikit/qt_text.h"

namespace vornak {
namespace {

using C = SlabCommand;

// Zooming in and then out multiplies the zoom by 1.25 × 0.75 = 0.9375, so the round trip does not
// return to the starting zoom.
constexpr Extended kZoomStep = 1.25;
constexpr Extended kZoomOutStep = 0.75;
constexpr const char* kInspectorCaption = "属性";

// "描述|*.EXT|描述|*.EXT" as Qt's ";;" list.
QString QtFilter(std::string_view filter) {
  // The filter alternates description and pattern. Only the descriptions are kept, and an odd
  // trailing part is dropped, so "A|*.X|B|*.Y" gives "A;;B".
  const QStringList parts = ToQ(filter).split(QLatin1Char('|'));
  QStringList entries;
  for (int i = 0; i + 1 < parts.size(); i += 2) entries << parts[i];
  return entries.join(QStringLiteral(";;"));
}

// Only the five selection and placing modes map to an operation mode. Every other command yields
// nullopt, so Run tries its other groups.
std::optional<SlabOperationMode> ModeOf(C c) {
  switch (c) {
    case C::Add: return SlabOperationMode::Add;
    case C::FreeSelect: return SlabOperationMode::FreeSelect;
    case C::MoveSeveral: return SlabOperationMode::MoveSeveral;
    case C::SelectByKind: return SlabOperationMode::SelectByKind;
    case C::MoveByKind: return SlabOperationMode::MoveByKind;
    default: return std::nullopt;
  }
}
// These range tests depend on each group's commands being contiguous in SlabCommand. Run turns the
// offset from the first command of a range into the matching enum, so each range must follow that
// enum's order.
bool IsShape(C c) { return c >= C::OnePointRect && c <= C::Polygon; }
bool IsOffset(C c) { return c >= C::NoOffset && c <= C::VectorOffset; }
bool IsMove(C c) { return c >= C::FeatureMove && c <= C::FreeMove; }
bool IsDisplay(C c) { return c >= C::ShowNegative && c <= C::ShowText; }

// Zero means "not a view operation". Run uses this as the test in its else-if chain, so the
// slab_kind values returned here must be nonzero.
int32_t ViewOperationKind(C c) {
  switch (c) {
    case C::Rotate: return slab_kind::kRotate;
    case C::Mirror: return slab_kind::kMirror;
    case C::BlockMove: return slab_kind::kBlockMove;
    case C::ZoomRect: return slab_kind::kZoom;
    case C::Scroll: return slab_kind::kScroll;
    default: return 0;
  }
}

// Looks the command up in the kind table and returns the first matching row's kind. Zero means no
// row matched, and Run relies on that.
int32_t PlacingKind(C c) {
  for (const SlabKindCommand& row : kSlabKindCommands) {
    if (row.command == c) return row.kind;
  }
  return 0;
}

}  // namespace

// The dialogs object is built before its scope, and the scope holds a reference to it. Member
// order in the header gives this construction order.
TfDef_ban::TfDef_ban(QWidget* parent)
    : QDialog(parent),
      dialogs_(std::make_unique<QtSlabDialogs>(this)),
      dialogsScope_(std::make_unique<SlabDialogsScope>(*dialogs_)) {
  setObjectName(QStringLiteral("slabEditor"));
  setWindowTitle(ToQ(slab_texts::kEditorCaption));
  // A main window inside the dialog carries the bars and the dock.
  auto* main = new QMainWindow(nullptr);
  // Without Qt::Widget the main window would open as a separate top-level window, not inside the
  // dialog's layout.
  main->setWindowFlags(Qt::Widget);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(main);

  views_ = new QStackedWidget(main);
  main->setCentralWidget(views_);
  // The page set-up the program remembers; a slab file holds none.
  const SlabPageSettings& page = RememberedSlabPage();
  // The remembered page set-up goes into the document before either view is created, so both views
  // start from it.
  page.ApplyTo(model_.Document());
  TGclSheetView& view = AddView<TGclSheetView>(normalView_, "normalView");
  AddView<TGclPageView>(pageView_, "pageView").SetZoom(page.pageZoom);
  // The page view starts hidden, so its tools stay off until ShowPageView switches to it.
  Pages().SetToolsEnabled(false);
  MakeCurrent(view);

  // BuildCommands must run before BuildBars, because BuildBars looks up each command's action in
  // actions_.
  BuildCommands();
  BuildBars(*main);
  inspectorDock_ = new QDockWidget(ToQ(kInspectorCaption), main);
  inspectorDock_->setObjectName(QStringLiteral("inspectorDock"));
  main->addDockWidget(Qt::LeftDockWidgetArea, inspectorDock_);
  inspectorPlace_ = new QWidget(inspectorDock_);
  auto* inspectorLayout = new QVBoxLayout(inspectorPlace_);
  inspectorLayout->setContentsMargins(0, 0, 0, 0);
  inspectorDock_->setWidget(inspectorPlace_);
  // Whenever the model resets the inspector, it is shown again for the view that is current at
  // that moment.
  model_.OnInspectorReset = [this] { ShowInspector(); };
  ShowInspector();
  hint_ = new QLabel(main);
  main->statusBar()->addWidget(hint_, 1);
  for (GraphicViewWidget* widget : {normalView_, pageView_}) {
    // The hint label only follows the views while the position hint command is on. The same label
    // also receives load and calculation messages.
    connect(widget, &GraphicViewWidget::hintChanged, this, [this](const QString& text) {
      if (positionHint_) hint_->setText(text);
    });
  }

  // Tests can replace this default with their own answer.
  ChooseFile = [this](bool save) { return DefaultChooseFile(save); };
  // The hooks are set before EditSheet and ChooseTool, so any state change those calls report
  // already reaches the bars.
  model_.OnStateChanged = [this] { RefreshCommands(); };
  model_.EditSheet(nullptr);
  model_.ChooseTool();
  resize(1100, 760);
  normalView_->setFocus();
}

TfDef_ban::~TfDef_ban() {
  // The page set-up and the page view's zoom are stored back for the next editor window.
  RememberedSlabPage() = SlabPageSettings::Of(model_.Document(), Pages().Zoom());
  // The model and view hooks are removed before the documents are detached below. This keeps
  // callbacks from reaching a window that is being destroyed.
  model_.OnStateChanged = nullptr;
  model_.OnInspectorReset = nullptr;
  model_.SetCurrentView(nullptr);
  // Both views release the shared inspector, so it does not keep a pointer to a view that is about
  // to go away.
  for (TTxFigureSetView* view : {static_cast<TTxFigureSetView*>(&View()), static_cast<TTxFigureSetView*>(&Pages())}) {
    view->OnSelect = nullptr;
    TObjInspector::Shared().ReleaseView(view);
  }
  View().OnSelectionChanged = nullptr;
  Pages().OnSelectionChanged = nullptr;
  if (indexWindow_) indexWindow_->View()->SetDocument(nullptr);
  View().SetDocument(nullptr);
  Pages().SetDocument(nullptr);
}

template <class View>
View& TfDef_ban::AddView(GraphicViewWidget*& widget, const char* name) {
  // The widget belongs to the stacked widget and is added in order, so the normal view is page 0
  // and the page view is page 1.
  widget = new GraphicViewWidget(views_);
  widget->setObjectName(QString::fromLatin1(name));
  views_->addWidget(widget);
  View& view = widget->UseView<View>();
  view.SetDocument(&model_.Document());
  // Each view reports a double click on empty space and every selection change back to this
  // window.
  view.OnActivateEmpty = [this] { OpenSheetDialog(); };
  view.OnSelectionChanged = [this] { ShowInspector(); };
  return view;
}

void TfDef_ban::MakeCurrent(TTxFigureSetView& view) {
  model_.SetCurrentView(&view);
  // The program's one inspector shows the current view's selection while
  // the window is open; it leaves the window when the window closes.
  view.OnSelect = [this, shown = view.OnSelect](TDocView& v, TDocItem* item) {
    if (shown) shown(v, item);
    ShowInspector();
  };
}

void TfDef_ban::ShowInspector() {
  TObjInspector& inspector = TObjInspector::Shared();
  // The inspector is docked again only when it currently sits somewhere else, such as another
  // editor window.
  if (inspector.Host() != inspectorPlace_) inspector.Dock(inspectorPlace_);
  inspector.ShowSelectionOf(CurrentView());
}

TGclSheetView& TfDef_ban::View() const { return static_cast<TGclSheetView&>(normalView_->View()); }
TGclPageView& TfDef_ban::Pages() const { return static_cast<TGclPageView&>(pageView_->View()); }
bool TfDef_ban::PageViewShown() const { return views_->currentWidget() == pageView_; }
GraphicViewWidget& TfDef_ban::CurrentViewWidget() const { return PageViewShown() ? *pageView_ : *normalView_; }

TTxFigureSetView& TfDef_ban::CurrentView() const {
  if (PageViewShown()) return Pages();
  return View();
}

void TfDef_ban::ShowPageView(bool pages) {
  // Choosing the view already shown does nothing, which keeps its tool and selection.
  if (pages == PageViewShown()) return;
  TTxFigureSetView& hidden = CurrentView();
  // A hidden view keeps no tool at work and no selection to go stale.
  hidden.CancelTool();
  hidden.ClearSelection();
  hidden.SetToolsEnabled(false);
  // The hidden view gives up the inspector and its select hook, so only the shown view drives the
  // inspector.
  TObjInspector::Shared().ReleaseView(&hidden);
  hidden.OnSelect = nullptr;
  views_->setCurrentWidget(pages ? pageView_ : normalView_);
  TTxFigureSetView& shown = CurrentView();
  shown.SetToolsEnabled(true);
  MakeCurrent(shown);
  // The model is asked to choose its tool again, now that the newly shown view is the current one.
  model_.ChooseTool();
  CurrentViewWidget().setFocus();
  ShowInspector();
}

void TfDef_ban::EditElement(TGjsjElement_BanLr& element, TGjCustomProject* project, QWidget* parent,
                            const std::function<void()>& refresh) {
  // The window lives on the stack and exec blocks until it closes. The refresh callback runs on
  // each save back into the element.
  TfDef_ban window(parent);
  window.SetProject(project);
  window.Model().OnSavedBack = refresh;
  window.Model().EditElement(element);
  // The fit runs after the sheet is loaded, so it covers the element's drawing.
  window.View().FitToWindow();
  window.exec();
}

TfDef_ban* TfDef_ban::OpenFile(const std::filesystem::path& name, QWidget* parent) {
  // The window frees itself on close, and the returned pointer is only valid until then. If the
  // load fails, the window still opens after the error is shown.
  auto* window = new TfDef_ban(parent);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->LoadFile(name);
  window->show();
  // The fit runs after show, once the widget has its real size.
  window->View().FitToWindow();
  return window;
}

void TfDef_ban::EditSheet(TCustomGclSpace* sheet) {
  model_.EditSheet(sheet);
  View().FitToWindow();
  RefreshCommands();
}

bool TfDef_ban::LoadFile(const std::filesystem::path& name) {
  try {
    // Each message line replaces the previous one, so the status bar is left showing the last
    // line.
    for (const std::string& line : model_.LoadFile(name, DiskFiles())) hint_->setText(ToQ(line));
  } catch (const Error& e) {
    CurrentPrompt().ShowError(e.what());
    // On an error the method returns before fitting or refreshing, so the view keeps the drawing
    // it had.
    return false;
  }
  View().FitToWindow();
  RefreshCommands();
  return true;
}

// ---- commands and bars

void TfDef_ban::BuildCommands() {
  // CommandActions builds one action per table row. actions_ is then indexed by the command's enum
  // value, which is what Action relies on.
  CommandActions<SlabCommand, kSlabCommandCount> built(kSlabCommands, *this, [this](SlabCommand c) { Run(c); });
  actions_ = built.All();
  // Shortcuts act wherever the focus is in the window.
  for (QAction* action : actions_) addAction(action);
}

void TfDef_ban::BuildBars(QMainWindow& main) {
  for (const SlabCommandGroup& group : SlabEditorMenus()) {
    QMenu* menu = main.menuBar()->addMenu(ToQ(group.caption));
    for (C c : group.commands) {
      // C::Count in a group's list stands for a separator, not a command.
      if (c == C::Count) menu->addSeparator();
      else menu->addAction(Action(c));
    }
  }
  // Three rows: the basic and element operations, the kinds, the rest.
  int index = 0;
  for (const SlabCommandGroup& group : SlabEditorToolBars()) {
    // Breaks go before the third and fourth groups. Groups 0–1 share the first row, group 2 takes
    // the second row, and groups 3 onward take the third.
    if (index == 2 || index == 3) main.addToolBarBreak();
    ++index;
    QToolBar* bar = main.addToolBar(ToQ(group.caption));
    bar->setObjectName(ToQ(group.caption));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (C c : group.commands) {
      if (c == C::Count) bar->addSeparator();
      else bar->addAction(Action(c));
    }
  }
}

// Collects the kinds whose toggle buttons are checked, in table order. The model receives this
// list together with a new operation mode.
std::vector<int32_t> TfDef_ban::PressedKinds() const {
  std::vector<int32_t> pressed;
  for (const SlabKindCommand& row : kSlabKindCommands) {
    if (Action(row.command)->isChecked()) pressed.push_back(row.kind);
  }
  return pressed;
}

void TfDef_ban::RefreshCommands() {
  // The whole state is gathered into one snapshot, and Evaluate derives every command's enabled,
  // visible and checked flags from it.
  SlabEditorState s;
  const TCustomGclSpace& sheet = model_.EditedSheet();
  TGclFiguresDoc& doc = model_.Document();
  s.mode = model_.OperationMode();
  s.kind = model_.CurrentKind();
  s.shape = model_.ShapeKind();
  s.offset = model_.OffsetMode();
  s.move = model_.GetMoveMode();
  s.snapMode = doc.SnapMode();
  s.showNegative = sheet.ShowNegativeBars();
  s.showBottom = sheet.ShowBottomBars();
  s.showTop = sheet.ShowTopBars();
  s.showResults = model_.ShowResults();
  s.showAux = sheet.ShowAuxAxes();
  s.showRange = showRange_;
  s.showText = showText_;
  s.positionHint = positionHint_;
  s.pageView = PageViewShown();
  TDocTool* tool = CurrentView().CurrentTool();
  // The tool fields are filled only for tools of that type. For any other tool they keep the
  // state's defaults.
  if (auto* multi = dynamic_cast<TPosMltPointTool*>(tool)) {
    s.multiPointTool = true;
    s.allowsArc = multi->AllowArc();
    s.arcMode = multi->ArcMode();
  }
  if (auto* two = dynamic_cast<TPosTwoPointTool*>(tool)) {
    s.twoPointTool = true;
    s.continuousAllowed = two->ContinuousAllowed();
    s.continuous = two->Continuous();
  }
  s.canUndo = doc.UndoStack().UndoCount() > 0;
  s.canRedo = doc.UndoStack().RedoCount() > 0;
  s.hasSelection = !CurrentView().Selection().empty();
  s.calculatorAvailable = static_cast<bool>(OpenCalculator);
  const SlabCommandStates states = Evaluate(s);
  // Only checkable actions get a checked state. This also resets a toggle that the model did not
  // accept.
  for (size_t i = 0; i < kSlabCommandCount; ++i) {
    actions_[i]->setEnabled(states[i].enabled);
    actions_[i]->setVisible(states[i].visible);
    if (actions_[i]->isCheckable()) actions_[i]->setChecked(states[i].checked);
  }
  // This caption depends on the model's move state, so it is set anew on each refresh.
  Action(C::ObliqueMove)->setText(ToQ(model_.ObliqueMoveCaption()));
}

void TfDef_ban::Run(SlabCommand c) {
  TTxFigureSetView& view = CurrentView();
  TGclFiguresDoc& doc = model_.Document();
  // The checked state is read before anything else runs, so toggle commands act on the state the
  // action has when triggered.
  const bool checked = Action(c)->isChecked();
  // Commands are matched in a fixed order: mode, shape, offset, move, display, view operation,
  // placing kind, and finally the switch. A command handled by an earlier group never reaches a
  // later one.
  if (std::optional<SlabOperationMode> mode = ModeOf(c)) {
    model_.SetOperationMode(*mode, PressedKinds());
  } else if (IsShape(c)) {
    model_.SetShapeKind(static_cast<SlabShapeKind>(static_cast<int>(c) - static_cast<int>(C::OnePointRect)));
  } else if (IsOffset(c)) {
    model_.SetOffsetMode(static_cast<OffsetInputMode>(static_cast<int>(c) - static_cast<int>(C::NoOffset)));
  } else if (IsMove(c)) {
    model_.SetMoveMode(static_cast<MoveMode>(static_cast<int>(c) - static_cast<int>(C::FeatureMove)));
  } else if (IsDisplay(c)) {
    ToggleDisplay(c);
  } else if (int32_t kind = ViewOperationKind(c)) {
    model_.SetCurrentKind(kind);
  } else if (int32_t placing = PlacingKind(c)) {
    model_.SetCurrentKind(placing);
  } else {
    switch (c) {
      case C::Clear: model_.ClearDrawing(); break;
      case C::Open: {
        std::optional<std::filesystem::path> name = ChooseFile(false);
        if (name) LoadFile(*name);
        break;
      }
      case C::Save:
        try {
          // When Save reports false, the Save As dialog runs instead. An error from saving is
          // shown and the drawing stays.
          if (!model_.Save(DiskFiles())) SaveAs();
        } catch (const Error& e) {
          CurrentPrompt().ShowError(e.what());
        }
        break;
      case C::SaveAs: SaveAs(); break;
      case C::Calculate: Calculate(); break;
      case C::Print: Print(false); break;
      case C::PrintSetup: Print(true); break;
      // Closing goes through done, which may keep the window open. Either way, the views and bars
      // are not refreshed for this command.
      case C::Exit: reject(); return;
      case C::Undo: view.Undo(); break;
      case C::Redo: view.Redo(); break;
      case C::Cut: view.Cut(); break;
      case C::Copy: view.Copy(); break;
      case C::Paste: view.Paste(); break;
      case C::AutoNumber: model_.AutoNumberBars(); break;
      case C::ReplaceDistribution: ReplaceFactor(SlabFactor::Distribution); break;
      case C::ReplaceLength: ReplaceFactor(SlabFactor::Length); break;
      case C::Forward: model_.MoveSelection(true); break;
      case C::Backward: model_.MoveSelection(false); break;
      case C::FitWindow: view.FitToWindow(); break;
      case C::FitWidth: view.FitToWidth(); break;
      // For example, a zoom of 2 becomes 2.5.
      case C::ZoomIn: view.SetZoom(view.Zoom() * kZoomStep); break;
      case C::ZoomOut: view.SetZoom(view.Zoom() * kZoomOutStep); break;
      case C::Zoom1: view.SetZoom(1); break;
      case C::NormalView: ShowPageView(false); break;
      case C::PageView: ShowPageView(true); break;
      case C::PositionHint:
        positionHint_ = checked;
        // Turning the hint off also clears any text already shown.
        if (!checked) hint_->clear();
        break;
      case C::IndexWindow:
        // The index window is created on first use, with this window as its parent, and then
        // reused.
        if (!indexWindow_) indexWindow_ = new TfDef_Inh(this);
        indexWindow_->ShowDocument(&doc);
        break;
      case C::Distance:
        view.SetTool("TTxTwoPointLongTool");
        view.SetToolMode(2);
        break;
      case C::SlabArea: view.SetTool("TCalcBanMjTool"); break;
      case C::Calculator:
        if (OpenCalculator) OpenCalculator();
        break;
      case C::AddRectSystem: model_.AddCoordinateSystem(false); break;
      case C::AddArcSystem: model_.AddCoordinateSystem(true); break;
      case C::JoinSystems:
        view.SetTool("TTxZbxPjTool");
        view.SetToolMode(2);
        break;
      case C::CutAux: view.SetTool("TTxCutFzTool"); break;
      case C::FreeSnap: doc.SetSnapMode(0); break;
      case C::SystemSnap: doc.SetSnapMode(2); break;
      case C::AxisSnap: doc.SetSnapMode(3); break;
      case C::Continuous:
        if (auto* two = dynamic_cast<TPosTwoPointTool*>(view.CurrentTool())) two->SetContinuous(checked);
        break;
      case C::ArcMode:
        if (auto* multi = dynamic_cast<TPosMltPointTool*>(view.CurrentTool())) multi->SetArcMode(checked);
        break;
      case C::BackPoint:
        if (auto* multi = dynamic_cast<TPosMltPointTool*>(view.CurrentTool())) multi->BackOnePoint(view);
        break;
      case C::FinishFigure: view.FinishTool(); break;
      case C::VectorInput: OffsetInput(OffsetInputMode::VectorOffset); break;
      case C::AngleInput: OffsetInput(OffsetInputMode::AngleOffset); break;
      case C::About:
        QMessageBox::about(this, ToQ(Row(C::About).hint), QApplication::applicationName());
        break;
      default: break;
    }
  }
  // After every command except Exit, the views are redrawn and the bars re-evaluated, so both show
  // the new state.
  doc.RefreshViews();
  RefreshCommands();
}

void TfDef_ban::ToggleDisplay(SlabCommand c) {
  TCustomGclSpace& sheet = model_.EditedSheet();
  // The check state is the one the action took when triggered. showRange_ and showText_ are kept
  // here because RefreshCommands reads them from the window and not from the sheet.
  const bool on = Action(c)->isChecked();
  switch (c) {
    case C::ShowNegative: sheet.SetShowNegativeBars(on); break;
    case C::ShowBottom: sheet.SetShowBottomBars(on); break;
    case C::ShowTop: sheet.SetShowTopBars(on); break;
    case C::ShowResults: model_.SetShowResults(on); break;
    case C::ShowAux: model_.SetShowAuxAxes(on); break;
    case C::ShowRange:
      showRange_ = on;
      sheet.SetShowRange(on);
      break;
    case C::ShowText:
      showText_ = on;
      sheet.SetShowText(on);
      break;
    default: break;
  }
}

// ---- files, dialogs, calculation, printing

std::optional<std::filesystem::path> TfDef_ban::DefaultChooseFile(bool save) {
  const QString filter = QtFilter(slab_texts::kSlabFileFilter);
  const QString start = ToQ(model_.FileName());
  QString name;
  if (save) {
    name = QFileDialog::getSaveFileName(this, ToQ(slab_texts::kSaveDialogTitle), start, filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
    // A name without a suffix gets ".PJK": "plan" becomes "plan.PJK", while "plan.txt" stays as it
    // is.
    if (!name.isEmpty() && QFileInfo(name).suffix().isEmpty()) name += QStringLiteral(".PJK");
  } else {
    name = QFileDialog::getOpenFileName(this, ToQ(slab_texts::kOpenDialogTitle), start, filter);
  }
  // A cancelled dialog returns an empty name, which is passed on as nullopt.
  if (name.isEmpty()) return std::nullopt;
  return std::filesystem::path(name.toStdString());
}

bool TfDef_ban::SaveAs() {
  std::optional<std::filesystem::path> name = ChooseFile(true);
  if (!name) return false;
  FileLayer& files = DiskFiles();
  // Confirmation is asked only when the file already exists. Declining leaves the file and the
  // modified flag untouched.
  if (files.IsFile(*name) &&
      !CurrentPrompt().Confirm(Format(slab_texts::kOverwriteQuestion, {name->string()}))) {
    return false;
  }
  try {
    model_.SaveFile(*name, files);
  } catch (const Error& e) {
    CurrentPrompt().ShowError(e.what());
    return false;
  }
  // Alone on a file, the file is what saving keeps.
  if (!model_.Sheet()) model_.SetModified(false);
  return true;
}

void TfDef_ban::OffsetInput(OffsetInputMode mode) {
  TTxFigureSetView& view = CurrentView();
  TDocTool* tool = view.CurrentTool();
  // With the selection tool active, the offset moves the selection and no point is added.
  if (dynamic_cast<TSelectTool*>(tool)) {
    MoveSelectionByOffset(view, mode, true);
    return;
  }
  // A multi-point tool's next point, defined from its last one.
  auto* multi = dynamic_cast<TPosMltPointTool*>(tool);
  FigureSetInterface* set = model_.Document().FigureSet();
  // Nothing happens without a multi-point tool that already has a point and a figure set to
  // measure from.
  if (!multi || multi->Points().empty() || !set) return;
  // The mode is passed as its enum value minus one. A nullopt answer adds no point.
  std::optional<PickedPoint> next = set->RefineByOffset(multi->Points().back(), static_cast<int>(mode) - 1);
  if (next) multi->AddPoint(view, *next);
}

void TfDef_ban::ReplaceFactor(SlabFactor factor) {
  const char* title =
      factor == SlabFactor::Distribution ? slab_texts::kReplaceDistributionTitle : slab_texts::kReplaceLengthTitle;
  // Cancelling the dialog leaves the drawing unchanged.
  if (std::optional<std::pair<Extended, Extended>> values = AskFactorReplacement(this, title)) {
    model_.ReplaceFactor(factor, values->first, values->second);
  }
}

void TfDef_ban::OpenSheetDialog() {
  SlabSheetValues values = model_.SheetDialogValues();
  // Only an accepted dialog reaches the model. The bars are refreshed either way.
  if (EditSheetValues(this, values)) model_.ApplySheetDialog(values);
  RefreshCommands();
}

void TfDef_ban::Calculate() {
  try {
    // The busy cursor lasts for the try block and is restored when it ends, including on an error.
    BusyCursor busy;
    // Alone on a file the parameters are the system library's, as on the
    // command line.
    TGjCustomProject* project = project_;
    if (!project && SystemLibrary()) project = &SystemLibrary()->GjProject();
    const SlabPreview preview = model_.CalculatePreview(project);
    QStringList alarms;
    for (const AlarmLine& alarm : preview.alarms) alarms << ToQ(alarm.text);
    // The alarms are joined with "; " into the status label. An empty list clears the label,
    // whether or not the position hint is on.
    hint_->setText(alarms.join(QStringLiteral("; ")));
  } catch (const Error& e) {
    CurrentPrompt().ShowError(e.what());
  }
  // The current view is repainted even after an error, so whatever the calculation left is drawn.
  CurrentViewWidget().viewport()->update();
}

// At once: the current page (in the page view the current sheet).  Through
// the dialog: the pages chosen there, all sheets unless told otherwise.
void TfDef_ban::Print(bool withDialog) {
  TTxFigureSetView& view = CurrentView();
  auto* printer = dynamic_cast<QtPrinter*>(&CurrentPrinter());
  int from = 0;
  int to = 0;
  // Without a Qt printer no dialog is shown, and the range stays 0 to 0.
  if (withDialog && printer) {
    // The page count is at least 1, so the dialog's range stays valid when the view reports no
    // pages.
    const int count = std::max(1, view.GetPageCount());
    QPrintDialog dialog(&printer->Printer(), this);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                      QAbstractPrintDialog::PrintCurrentPage);
    dialog.setMinMax(1, count);
    dialog.setFromTo(1, count);
    if (dialog.exec() != QDialog::Accepted) return;
    if (printer->Printer().printRange() == QPrinter::PageRange) {
      from = dialog.fromPage();
      to = dialog.toPage();
    } else if (printer->Printer().printRange() != QPrinter::CurrentPage) {
      from = 1;
      to = count;
    }
  }
  try {
    view.SetPrintRange(from, to);
    view.Print();
  } catch (const std::exception& e) {
    CurrentPrompt().ShowError(e.what());
  }
}

void TfDef_ban::done(int result) {
  // QueryClose gets SaveAs as its way to save a drawing that has no file yet. A false answer keeps
  // the window open.
  if (!model_.QueryClose(DiskFiles(), [this] { return SaveAs(); })) return;
  // The index window is a child of this window, so it is only hidden here.
  if (indexWindow_) indexWindow_->hide();
  QDialog::done(result);
}

}  // namespace vornak
