// The project window's editing: its commands, "定义数据项参数", the boxes
// typed in place, the "参数表" text, index orders.
#include <QApplication>
#include <QInputDialog>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

#include "app/app_texts.h"
#include "app/dialogs/component_input_dialog.h"
#include "app/dialogs/template_chooser_dialog.h"
#include "app/gjsj_tree_view.h"
#include "app/layout_window.h"
#include "app/project_window.h"
#include "calc/beam_element.h"
#include "calc/comma_text.h"
#include "calc/gjsj_element.h"
#include "drawing/clipboard.h"
#include "drawing/data_list.h"
#include "drawing/drawing_services.h"
#include "drawing/index_def_list.h"
#include "drawing/item_clipboard.h"
#include "drawing/ui/box_editor.h"
#include "drawing/ui/graphic_view_widget.h"
#include "library/figure_items/input_box.h"
#include "persist/object/node_item.h"
#include "persist/object/user_prompt.h"
#include "persist/text/text_codec.h"
#include "project/current_project.h"
#include "project/gj_project.h"
#include "project/gjsjk_item.h"
#include "project/layout_list_docs.h"
#include "project/library_choice.h"
#include "project/lia_pj_collect.h"
#include "project/model_texts.h"
#include "project/record_batch.h"
#include "project/record_results.h"
#include "project/record_clone.h"
#include "slab/slab_element.h"
#include "slab/ui/slab_editor_window.h"
#include "library/tk_items.h"
#include "persist/text/format.h"
#include "grid/ui/table_input_dialog.h"
#include "shell/box_editing.h"
#include "shell/component_record.h"
#include "shell/record_figure_doc.h"
#include "uikit/qt_text.h"

namespace vornak {
namespace {

using namespace app_texts;

constexpr int kBeamKind = 3;  // 单梁、连续梁: its spans are the beam templates

// The five index fields in any order, each once.
bool IsIndexOrder(const std::vector<std::string>& fields) {
  static constexpr std::string_view kFields[] = {"Csh", "Fxgcdh", "Gjbh", "Srsm", "Lx"};
  if (fields.size() != std::size(kFields)) return false;
  for (std::string_view wanted : kFields) {
    int found = 0;
    for (const std::string& field : fields) found += SameText(TrimBlanks(field), wanted) ? 1 : 0;
    if (found != 1) return false;
  }
  return true;
}

NodeLevel LevelOf(const std::string& field) {
  if (SameText(field, "Csh")) return NodeLevel::Floor;
  if (SameText(field, "Fxgcdh")) return NodeLevel::Class;
  if (SameText(field, "Gjbh")) return NodeLevel::Number;
  if (SameText(field, "Srsm")) return NodeLevel::Description;
  if (SameText(field, "Lx")) return NodeLevel::Kind;
  return NodeLevel::None;
}

}  // namespace

// ---- commands

void TfDef_Gjsj::BuildCommands() {
  commands_ = std::make_unique<CommandActions<ProjectCommand, kProjectCommands.size()>>(
      kProjectCommands, *this, [this](ProjectCommand command) { Run(command); });
  // The window's own keys work wherever the focus is inside it.
  for (QAction* action : commands_->All()) addAction(action);
}

ProjectWindowState TfDef_Gjsj::State() const {
  ProjectWindowState state;
  if (!project_) return state;
  const std::vector<std::string> fields = Project().ZGjsjk().DataList()->IndexFields().Lines();
  if (TCustomNodeItem* node = SelectedNode()) {
    int depth = 0;
    for (const TCustomNodeItem* p = node->ParentNode(); p; p = p->ParentNode()) ++depth;
    state.level = depth == 0 ? NodeLevel::Root
                  : static_cast<size_t>(depth) <= fields.size() ? LevelOf(fields[static_cast<size_t>(depth - 1)])
                                                                 : NodeLevel::None;
    state.recordsBelow = static_cast<int>(RecordsBelow(*node).size());
    state.recordSelected = dynamic_cast<TGjsjkItem*>(node->Data()) != nullptr;
  }
  state.clipboardHasRecords = !ReadItemsFromClipboard(CurrentClipboard()).empty();
  const TUndoStack& undo = Project().ZGjsjk().UndoStack();
  state.canUndo = undo.UndoCount() > 0;
  state.canRedo = undo.RedoCount() > 0;
  const std::string order = JoinCommaText(fields);
  state.indexByClass = SameText(order, kIndexByClass);
  state.indexByFloor = SameText(order, kIndexByFloor);
  state.showAsList = !showTiles_;
  state.beamSelected = dynamic_cast<TGjsjElement_LiaLr*>(CurrentElement()) != nullptr;
  return state;
}

void TfDef_Gjsj::RefreshCommands() {
  commands_->Apply(Evaluate(State()));
  emit commandsRefreshed();
}

void TfDef_Gjsj::Run(ProjectCommand command) {
  if (!project_) return;
  if (!Evaluate(State())[static_cast<size_t>(command)].enabled) return;
  TTxInheritView& tree = *treeView_;
  try {
    switch (command) {
      case ProjectCommand::Add: AddComponent(); break;
      case ProjectCommand::EditRecord: EditComponent(); break;
      case ProjectCommand::Delete:
        LeaveRecord();
        tree.DeleteSelection();
        break;
      case ProjectCommand::Cut:
        LeaveRecord();
        tree.Cut();
        break;
      case ProjectCommand::Copy:
        LeaveRecord();
        tree.Copy();
        break;
      case ProjectCommand::Paste:
        LeaveRecord();
        tree.Paste();
        break;
      case ProjectCommand::Undo:
        DropRecord();
        tree.Undo();
        break;
      case ProjectCommand::Redo:
        DropRecord();
        tree.Redo();
        break;
      case ProjectCommand::Rename: tree.TreeView()->RenameSelected(); break;
      case ProjectCommand::Clone: CloneSelected(); break;
      case ProjectCommand::Calculate: Calculate(); break;
      case ProjectCommand::SaveCuttingList: SaveCuttingList(); break;
      case ProjectCommand::IndexByClass: SetIndexOrder(std::string(kIndexByClass)); break;
      case ProjectCommand::IndexByFloor: SetIndexOrder(std::string(kIndexByFloor)); break;
      case ProjectCommand::IndexOrder: DefineIndexOrder(); break;
      case ProjectCommand::QuickReplace:
      case ProjectCommand::CopyParameters:
      case ProjectCommand::ChangeByName:
      case ProjectCommand::ReplaceByValue: RunBatch(command); break;
      case ProjectCommand::Refresh:
        DropRecord();
        tree.Refresh();
        break;
      case ProjectCommand::TableInput: OpenTableInput(); break;
      case ProjectCommand::ShowAsList:
        showTiles_ = !showTiles_;
        if (TCustomNodeItem* node = SelectedNode(); node && !currentRecord_) ShowNodeRecords(*node);
        break;
      case ProjectCommand::LayoutLibrary: OpenLayoutLibrary(); break;
      case ProjectCommand::BeamSpans: OpenBeamSpans(); break;
      case ProjectCommand::PileInput: InputPiles(); break;
      case ProjectCommand::Count: break;
    }
  } catch (const std::exception& e) {
    CurrentPrompt().ShowError(e.what());
  }
  RefreshCommands();
}

// ---- components

bool TfDef_Gjsj::AddComponent() {
  LeaveRecord();
  NodePath path;
  treeView_->TreeView()->GetNodePath(treeView_->TreeView()->currentItem(), path);
  TGjsjkDoc& doc = Project().ZGjsjk();
  ComponentInfo start = InfoForNewRecord(Project(), doc.DataList()->IndexFields().Lines(), path, remembered_);
  std::optional<ComponentInfo> info = ComponentInputDialog::Edit(&Project(), start, remembered_, this);
  if (!info) return false;
  remembered_ = *info;
  CurrentProjectScope current(&Project());  // the new record finds its figure in this project
  auto record = std::make_unique<TGjsjkItem>();
  ApplyComponentInfo(*record, *info);
  doc.SaveUndo();
  TGjsjkItem& added = static_cast<TGjsjkItem&>(*doc.AddItem(std::move(record), {}, nullptr));
  SelectRecord(added);
  return true;
}

bool TfDef_Gjsj::EditComponent() {
  if (!currentRecord_) return false;
  LeaveRecord();
  TGjsjkItem* record = currentRecord_;
  std::optional<ComponentInfo> info = ComponentInputDialog::Edit(&Project(), InfoOfRecord(*record), remembered_, this);
  if (!info || !currentRecord_) return false;
  remembered_ = *info;
  if (*info == InfoOfRecord(*record)) return true;
  TGjsjkDoc& doc = Project().ZGjsjk();
  doc.SaveUndo();
  DropRecord();
  ApplyComponentInfo(*record, *info);
  doc.ItemChanged(record, nullptr);  // the tree moves its node
  SelectRecord(*record);
  return true;
}

std::vector<std::string> TfDef_Gjsj::RecordPath(const TGjsjkItem& record) const {
  std::vector<std::string> path = treeView_->GetRootPath();
  TIndexDefList definitions;
  std::vector<std::string> fields = Project().ZGjsjk().DataList()->IndexFields().Lines();
  record.FillFieldDefs(definitions, &fields);
  for (int i = 0; i < definitions.Count(); ++i) path.push_back(definitions.CaptionAt(i));
  return path;
}

QTreeWidgetItem* TfDef_Gjsj::NodeAlong(const std::vector<std::string>& path) const {
  TNodeListTreeView& tree = *treeView_->TreeView();
  for (size_t length = path.size(); length > 0; --length) {
    if (QTreeWidgetItem* node = tree.FindNodeByPath({path.begin(), path.begin() + static_cast<ptrdiff_t>(length)})) {
      return node;
    }
  }
  return nullptr;
}

void TfDef_Gjsj::SelectPath(const std::vector<std::string>& path) {
  if (QTreeWidgetItem* node = NodeAlong(path)) treeView_->TreeView()->SelectNode(node);
}

void TfDef_Gjsj::SelectRecord(const TGjsjkItem& record) { SelectPath(RecordPath(record)); }

void TfDef_Gjsj::RecordChanged() {
  if (currentRecord_) figureDoc_->Show(CurrentElement());
}

// ---- leaving a record: the box being typed and the "参数表" text

void TfDef_Gjsj::LeaveRecord() {
  if (boxEditor_->IsOpen()) boxEditor_->Commit();
  if (pages_->currentIndex() == pages_->indexOf(paramText_)) ApplyParamText();
}

void TfDef_Gjsj::LoadParamText() {
  QString text;
  if (TCustomGjsjElement* element = CurrentElement()) {
    for (const std::string& line : element->Data().Lines()) text += ToQ(line) + QLatin1Char('\n');
  }
  paramText_->setPlainText(text);
  paramText_->setReadOnly(!currentRecord_);
  paramText_->document()->setModified(false);
}

void TfDef_Gjsj::ApplyParamText() {
  if (!currentRecord_ || !paramText_->document()->isModified()) return;
  std::vector<std::string> lines;
  for (const QString& line : paramText_->toPlainText().split(QLatin1Char('\n'))) {
    std::string text(TrimBlanks(FromQ(line)));
    if (!text.empty()) lines.push_back(text);
  }
  Project().ZGjsjk().SaveUndo();
  currentRecord_->ZElement().SetInputText(JoinCommaText(lines));
  paramText_->document()->setModified(false);
  RecordChanged();
  LoadParamText();
}

// ---- boxes typed in place

bool TfDef_Gjsj::eventFilter(QObject* watched, QEvent* event) {
  // A double click on a graphic slab edits its sheet in "钢筋图形计算法";
  // saving there writes into the record.
  if (watched == inputView_->viewport() && event->type() == QEvent::MouseButtonDblClick && currentRecord_) {
    if (auto* slab = dynamic_cast<TGjsjElement_BanLr*>(CurrentElement())) {
      TfDef_ban::EditElement(*slab, &Project(), this, [this] { RecordChanged(); });
      return true;
    }
  }
  // While the rectangle zoom or the scroll tool is chosen, clicks are theirs.
  const std::string& tool = inputView_->View().CurrentToolName();
  const bool boxesTakeClicks = tool.empty() || tool == app_texts::kInputPlainTool;
  if (watched == inputView_->viewport() && event->type() == QEvent::MouseButtonPress && currentRecord_ &&
      boxesTakeClicks) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    TCustomGjsjElement* element = CurrentElement();
    if (mouse->button() == Qt::LeftButton && element) {
      const QPoint at = mouse->position().toPoint();
      if (TCustomGjInput* box = BoxAtPixel(inputView_->View(), *element, {at.x(), at.y()})) {
        if (boxEditor_->IsOpen()) boxEditor_->Commit();
        EditBox(box);
        return true;
      }
      if (boxEditor_->IsOpen()) boxEditor_->Commit();
    }
  }
  return QWidget::eventFilter(watched, event);
}

bool TfDef_Gjsj::EditBox(TCustomGjInput* box) {
  TCustomGjsjElement* element = CurrentElement();
  if (!element || !box) return false;
  std::vector<TCustomGjInput*> boxes = BoxesInInputOrder(*element);
  if (std::find(boxes.begin(), boxes.end(), box) == boxes.end()) return false;
  const BoxEditing editor = EditorFor(*box, Project().SysData().CyGhZj().Lines());
  editedBox_ = box;
  boxEditor_->Open(EditorRectInView(inputView_->View(), editor), editor.text, editor.choices, inputView_->font());
  return true;
}

void TfDef_Gjsj::BoxEditFinished(const QString& text, int step) {
  TCustomGjInput* box = editedBox_;
  editedBox_ = nullptr;
  TCustomGjsjElement* element = CurrentElement();
  if (!box || !element) return;
  // One undo step per changed value; an unchanged box writes nothing.
  if (WouldChange(*element, *box, FromQ(text))) {
    Project().ZGjsjk().SaveUndo();
    CommitBoxText(*element, *box, FromQ(text));
    RecordChanged();
    LoadParamText();
    inputView_->viewport()->update();
  }
  if (step != 0) {
    // The next box in input order; the view keeps its place.
    QTimer::singleShot(0, this, [this, box, step] {
      if (TCustomGjsjElement* current = CurrentElement()) EditBox(NextBox(*current, box, step < 0));
    });
  }
  RefreshCommands();
}

// ---- index orders

void TfDef_Gjsj::SetIndexOrder(const std::string& fields) {
  LeaveRecord();
  DropRecord();
  Project().ZGjsjk().DataList()->SetIndexFields(SplitCommaText(fields));
  treeView_->Reset();
  treeView_->SelectRoot();
}

void TfDef_Gjsj::DefineIndexOrder() {
  const std::string order = JoinCommaText(Project().ZGjsjk().DataList()->IndexFields().Lines());
  std::optional<std::string> typed = CurrentPrompt().InputText(std::string(kIndexOrderCaption),
                                                               std::string(kIndexOrderPrompt), order);
  if (!typed || SameText(*typed, order)) return;
  std::vector<std::string> fields;
  for (const std::string& field : SplitCommaText(*typed)) fields.emplace_back(TrimBlanks(field));
  if (!IsIndexOrder(fields)) {
    CurrentPrompt().ShowError(std::string(kBadIndexOrder));
    return;
  }
  SetIndexOrder(JoinCommaText(fields));
}

// ---- table input

void TfDef_Gjsj::OpenTableInput() {
  TCustomNodeItem* node = SelectedNode();
  if (!node) return;
  LeaveRecord();
  NodePath path;
  treeView_->TreeView()->GetNodePath(treeView_->TreeView()->currentItem(), path);
  std::vector<TGjsjkItem*> records = RecordsBelow(*node);
  DropRecord();
  {
    TableInputDialog table(Project().ZGjsjk(), std::move(records), &Project().SysData(), this);
    table.SetTemplateChooser([this](int32_t kind, const std::string& current, QWidget* parent) {
      return TemplateChooserDialog::Choose(Project(), kind, current, parent);
    });
    table.exec();
  }
  // Keys typed in the table may move records anywhere in the tree.
  treeView_->Reset();
  SelectPath(path);
}

// ---- the project's stirrup layouts

void TfDef_Gjsj::OpenLayoutLibrary() {
  LeaveRecord();
  CurrentProjectScope current(&Project());
  TGjPjListDoc doc(Project().GjPjk());
  TfDef_GjPj window(doc, LayoutWindowMode::Manage, "", &Project(), this);
  window.exec();
  // A record's figure may show a layout's values.
  if (currentRecord_) figureDoc_->Show(CurrentElement());
}

namespace {

// What a beam's spans hold: numbers, templates and values.
std::string SpansText(const TLiaPjCollect& spans) {
  std::string text;
  for (int i = 0; i < spans.Count(); ++i) {
    if (const auto* span = spans.ItemAs<TLiaPjkItem>(i)) {
      text += span->PjBh() + "|" + span->PjData().Mbbh() + "|" + span->PjData().GetInputText() + "\n";
    }
  }
  return text;
}

}  // namespace

void TfDef_Gjsj::OpenBeamSpans() {
  auto* beam = dynamic_cast<TGjsjElement_LiaLr*>(CurrentElement());
  if (!beam) return;
  LeaveRecord();
  TGjsjkItem* record = currentRecord_;
  CurrentProjectScope current(&Project());
  const std::string before = SpansText(beam->PjCollect());
  {
    TLiaPjListDoc doc(beam->PjCollect());
    doc.ChooseSpanTemplate = [this] { return ChooseTemplate(Project(), kBeamKind, ""); };
    TfDef_GjPj window(doc, LayoutWindowMode::Manage, "", &Project(), this);
    window.exec();
  }
  beam->SetDocument(beam->Document());  // the spans belong to the beam's document again
  if (currentRecord_ != record) return;
  if (SpansText(beam->PjCollect()) != before) record->InputChanged();
  figureDoc_->Show(CurrentElement());
  LoadParamText();
}

// ---- clone and batch commands

void TfDef_Gjsj::CloneSelected() {
  TCustomNodeItem* node = SelectedNode();
  if (!node) return;
  LeaveRecord();
  std::optional<CloneSource> source = TakeCloneSource(*node);
  if (!source) return;
  DropRecord();
  std::vector<TGjsjkItem*> added = CloneRecords(Project().ZGjsjk(), *source, &Project());
  if (added.empty()) return;
  treeView_->Reset();
  SelectRecord(*added.front());
}

namespace {

// The lines of a multi-line box (empty lines dropped); nullopt on Cancel.
std::optional<std::vector<std::string>> AskLines(QWidget* parent, std::string_view caption, std::string_view format,
                                                 const std::string& start) {
  bool ok = false;
  QString text = QInputDialog::getMultiLineText(parent, ToQ(caption), ToQ(format), ToQ(start), &ok);
  if (!ok) return std::nullopt;
  std::vector<std::string> lines;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    std::string trimmed(TrimBlanks(FromQ(line)));
    if (!trimmed.empty()) lines.push_back(trimmed);
  }
  return lines;
}

}  // namespace

void TfDef_Gjsj::RunBatch(ProjectCommand command) {
  TCustomNodeItem* node = SelectedNode();
  if (!node) return;
  LeaveRecord();
  std::vector<TGjsjkItem*> records = RecordsBelow(*node);
  if (records.empty()) return;
  // The current record's values start the boxes: they can be copied from it.
  std::string current;
  if (TCustomGjsjElement* element = CurrentElement()) {
    for (const std::string& line : element->Data().Lines()) current += line + "\n";
  }
  const TGjsjkItem& first = currentRecord_ ? *currentRecord_ : *records.front();
  TGjsjkDoc& doc = Project().ZGjsjk();
  std::optional<BatchResult> result;
  switch (command) {
    case ProjectCommand::QuickReplace: {
      TDataList offered;
      Project().CollectLibrary(offered, first.Lx(), first.ZElement().Mbbh());
      std::vector<std::string> keys;
      for (int i = 0; i < offered.Count(); ++i) {
        if (auto* item = dynamic_cast<TCustomTxSpaceItem*>(offered.Items(i))) keys.push_back(item->Number());
      }
      if (keys.empty()) return;
      std::optional<int> chosen = CurrentPrompt().Choose(std::string(model_texts::kFigureReplaceCaption), keys, 0);
      if (!chosen) return;
      DropRecord();
      result = ReplaceFigure(doc, records, keys[static_cast<size_t>(*chosen)]);
      break;
    }
    case ProjectCommand::CopyParameters: {
      auto lines = AskLines(this, model_texts::kParameterCopyCaption, model_texts::kByNameFormat, current);
      if (!lines) return;
      DropRecord();
      result = CopyParameters(doc, records, {FigureKeyOf(first)}, *lines);
      break;
    }
    case ProjectCommand::ChangeByName: {
      auto lines = AskLines(this, model_texts::kChangeByNameCaption, model_texts::kByNameFormat, current);
      if (!lines) return;
      DropRecord();
      result = ChangeParametersByName(doc, records, *lines);
      break;
    }
    case ProjectCommand::ReplaceByValue: {
      auto lines = AskLines(this, model_texts::kReplaceByValueCaption, model_texts::kByValueFormat, "");
      if (!lines) return;
      DropRecord();
      result = ReplaceParameterValues(doc, records, *lines);
      break;
    }
    default: return;
  }
  CurrentPrompt().ShowMessage(Format(kBatchDone, {static_cast<int64_t>(result->changed)}));
  NodeSelected(*node);
}

}  // namespace vornak
