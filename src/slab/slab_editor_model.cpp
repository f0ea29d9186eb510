// The slab editor's state and its commands without widgets.
#include "slab/slab_editor_model.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "calc/calc_context.h"
#include "drawing/figures/coord_system.h"
#include "drawing/figures/coord_system_form.h"
#include "drawing/figures/figure_texts.h"
#include "drawing/figures/mlt_line.h"
#include "drawing/paper_table.h"
#include "drawing/tools/select_tool.h"
#include "persist/object/user_prompt.h"
#include "persist/text/errors.h"
#include "persist/text/format.h"
#include "persist/text/format_float.h"
#include "persist/text/number_parse.h"
#include "persist/text/text_codec.h"
#include "project/current_project.h"
#include "project/file_layer.h"
#include "slab/pjk_file.h"
#include "slab/slab_element.h"
#include "slab/slab_texts.h"
#include "slab/slab_tool_registry.h"

namespace vornak {

// The editor's document: every snapshot, undo and redo tells the model that
// the content changes.
class SlabEditorModel::EditorDoc : public TGclFiguresDoc {
 public:
  // Keeps a reference back to the model, which owns this document through doc_ and so outlives it.
  explicit EditorDoc(SlabEditorModel& model) : model_(model) {}
  // Base snapshot first, then the modified flag. Tools and commands take a snapshot before each
  // change, so this is where Modified follows the edits.
  void SaveUndo() override {
    TGclFiguresDoc::SaveUndo();
    model_.ContentChanged();
  }
  // Undo and redo also count as content changes, so undoing back to the loaded state still leaves
  // Modified set.
  void Undo(TDocView* view) override {
    TGclFiguresDoc::Undo(view);
    model_.ContentChanged();
  }
  void Redo(TDocView* view) override {
    TGclFiguresDoc::Redo(view);
    model_.ContentChanged();
  }

 private:
  SlabEditorModel& model_;
};

namespace {

// A coordinate system is placed with this margin (mm) on every side.
constexpr Extended kSystemMargin = 30000;
// Print areas the sheet dialog accepts, in 0.1 mm.
constexpr Extended kMinPrintArea = 100;
constexpr Extended kMaxPrintArea = 50000;
// The snap mode "轴线及定位点定位".
constexpr uint8_t kSnapAxesAndPoints = 3;

// Sets a flag for a scope, also when the scope is left by an exception.
class FlagScope {
 public:
  // std::exchange stores the flag's earlier value and sets the flag to true; the destructor puts
  // back that earlier value, so nested scopes restore correctly.
  explicit FlagScope(bool& flag) : flag_(flag), previous_(std::exchange(flag, true)) {}
  ~FlagScope() { flag_ = previous_; }
  // Copying is deleted so that only one object restores the flag.
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
  bool previous_;
};

// True only for a figure whose used type is the slab kind code; other figures and items that are
// not figures give false.
bool IsSlab(const TDocItem* item) {
  auto* figure = dynamic_cast<const TCustomWdbxFigure*>(item);
  return figure && figure->FigureUsesType() == slab_kind::kSlab;
}

template <class F>
void ForEachSlabBar(const TCustomGclSpace& sheet, F f) {
  // Visits every entry of ListDj and then of ListMj as a bar; ResultDisplay uses it to find the
  // bars numbered like a slab.
  for (int i = 0; i < sheet.ListDj().Count(); ++i) f(static_cast<TCustomPjLineZj&>(sheet.ListDj().At(i)));
  for (int i = 0; i < sheet.ListMj().Count(); ++i) f(static_cast<TCustomPjLineZj&>(sheet.ListMj().At(i)));
}

// Returns the first paper kind from 0 to kPaperKindCount-1 whose name matches by SameText. On
// nullopt, ApplySheetDialog leaves the paper unchanged.
std::optional<uint8_t> PaperKindNamed(const std::string& name) {
  for (uint8_t kind = 0; kind < kPaperKindCount; ++kind) {
    std::optional<PaperKindInfo> info = FindPaperKind(kind);
    if (info && SameText(info->name, name)) return kind;
  }
  return std::nullopt;
}

}  // namespace

// EditorDoc and the hooks below capture this, so the model must stay at one address; its copy
// operations are deleted.
SlabEditorModel::SlabEditorModel() : doc_(std::make_unique<EditorDoc>(*this)) {
  RegisterSlabTools(*doc_);
  doc_->UndoStack().SetEnabled(true);
  // An addition or deletion marks the drawing modified; deleting anything except a multi-point
  // line also resets the inspector.
  doc_->OnAddItem = [this](TDocument&, TDocItem*, TDocView*) { ContentChanged(); };
  doc_->OnDeleteItem = [this](TDocument&, TDocItem* item, TDocView*) {
    ContentChanged();
    if (!dynamic_cast<TTxMltLine*>(item) && OnInspectorReset) OnInspectorReset();
  };
  doc_->OnUndoRedo = [this](TDocument&, TDocItem*, TDocView*) {
    if (OnInspectorReset) OnInspectorReset();
  };
  // Auxiliary axes start out shown; EditSheet, ClearDrawing and LoadFile show them again because
  // they replace or clear the sheet.
  EditedSheet().SetShowAuxAxes(true);
}

// Detaches from the view so that its callbacks no longer point at a destroyed model.
SlabEditorModel::~SlabEditorModel() {
  if (view_) SetCurrentView(nullptr);
}

TGclFiguresDoc& SlabEditorModel::Document() const { return *doc_; }

// The old view's callbacks are cleared before switching, so only one view reports here; the new
// view gets the current move mode.
void SlabEditorModel::SetCurrentView(TDocView* view) {
  if (view_) {
    view_->OnToolChange = nullptr;
    view_->OnSelect = nullptr;
  }
  view_ = view;
  if (!view_) return;
  view_->OnToolChange = [this](TDocView&) { ToolFeedback(); };
  view_->OnSelect = [this](TDocView&, TDocItem*) { ResultDisplay(); };
  view_->SetMoveMode(moveMode_);
}

// EditSheet resets element_ to null, so element_ must be set after that call.
void SlabEditorModel::EditElement(TGjsjElement_BanLr& element) {
  EditSheet(element.GcSpace());
  element_ = &element;
}

// With a null sheet the document keeps its figures, but undo and Modified are still reset and the
// view returns to the free selection tool.
void SlabEditorModel::EditSheet(TCustomGclSpace* sheet) {
  sheet_ = sheet;
  element_ = nullptr;
  if (sheet) doc_->SetFigures(*sheet);
  EditedSheet().SetShowAuxAxes(true);
  doc_->UndoStack().Clear();
  if (view_) view_->SetTool("TDocItem");
  SetModified(false);
}

// Only a real change notifies, so a run of edits fires OnStateChanged once until saving clears the
// flag.
void SlabEditorModel::SetModified(bool on) {
  if (modified_ == on) return;
  modified_ = on;
  StateChanged();
}

void SlabEditorModel::ContentChanged() { SetModified(true); }

void SlabEditorModel::StateChanged() {
  if (OnStateChanged) OnStateChanged();
}

// ---- modes

void SlabEditorModel::SetOperationMode(SlabOperationMode mode, const std::vector<int32_t>& pressedKinds) {
  // The kind comes from the pressed buttons; with none pressed, the kind stays as it was.
  mode_ = mode;
  kind_ = KindFromButtons(pressedKinds, kind_);
  ChooseTool();
}

void SlabEditorModel::SetCurrentKind(int32_t kind) {
  kind_ = kind;
  TCustomGclSpace& sheet = EditedSheet();
  // Choosing a bar kind turns that bar display on so new bars can be seen; it never turns a
  // display off.
  if (kind == slab_kind::kNegativeBar) sheet.SetShowNegativeBars(true);
  if (kind == slab_kind::kBottomBar) sheet.SetShowBottomBars(true);
  if (kind == slab_kind::kTopBar) sheet.SetShowTopBars(true);
  ChooseTool();
}

void SlabEditorModel::SetShapeKind(SlabShapeKind shape) {
  shape_ = shape;
  ChooseTool();
}

void SlabEditorModel::SetOffsetMode(OffsetInputMode mode) {
  offsetMode_ = mode;
  doc_->SetOffsetInputMode(mode);
  ChooseTool();
}

void SlabEditorModel::SetMoveMode(MoveMode mode) {
  moveMode_ = mode;
  ChooseTool();
}

std::string SlabEditorModel::ObliqueMoveCaption() const {
  const Extended angle = view_ ? view_->ObliqueAngle() : 0;
  // Without a view the angle is 0, so the caption ends in "0"; an angle of 12.5 ends it in "12.5".
  return std::string(slab_texts::kObliqueMove) + FormatFloat("0.##", angle);
}

void SlabEditorModel::ChooseTool() {
  if (view_) {
    // syncing_ stays true while the tool is set, so the view's OnToolChange callback reaches
    // ToolFeedback, returns early and leaves the mode alone.
    FlagScope syncing(syncing_);
    const SlabToolChoice choice = ChooseSlabTool(mode_, kind_, shape_);
    view_->SetTool(choice.name);
    view_->SetToolMode(choice.toolMode);
    view_->SetMoveMode(moveMode_);
  }
  // Auxiliary-axis kinds need the axes visible; SetShowAuxAxes also calls StateChanged, so the
  // state can be reported twice.
  if (slab_kind::IsAuxAxis(kind_) && !EditedSheet().ShowAuxAxes()) SetShowAuxAxes(true);
  StateChanged();
}

void SlabEditorModel::ToolFeedback() {
  // Maps a tool the view switched to by itself back onto mode_. A select tool in mode 1 means
  // MoveSeveral unless the mode is already a move mode; any other select tool turns Add into
  // FreeSelect but keeps the other select modes; an add tool means Add; other tools leave the
  // mode.
  if (syncing_ || !view_ || !view_->CurrentTool()) return;
  const SlabOperationMode before = mode_;
  TDocTool& tool = *view_->CurrentTool();
  if (dynamic_cast<TSelectTool*>(&tool)) {
    if (tool.Mode() == 1) {
      if (mode_ != SlabOperationMode::MoveSeveral && mode_ != SlabOperationMode::MoveByKind) {
        mode_ = SlabOperationMode::MoveSeveral;
      }
    } else if (mode_ == SlabOperationMode::Add) {
      mode_ = SlabOperationMode::FreeSelect;
    }
  } else if (IsSlabAddTool(view_->CurrentToolName())) {
    mode_ = SlabOperationMode::Add;
  }
  if (mode_ != before) StateChanged();
}

void SlabEditorModel::ResultDisplay() {
  TCustomGclSpace& sheet = EditedSheet();
  // Results are first switched off on the sheet, then marks are set only on the bars that the
  // selection reaches.
  sheet.SetShowResults(false);
  if (showResults_ && view_) {
    for (TDocItem* item : view_->Selection()) {
      if (auto* bar = dynamic_cast<TCustomPjLineZj*>(item)) {
        bar->SetShowJsjg(true);
      } else if (IsSlab(item)) {
        // A slab without a number stands for no bars.
        const std::string& caption = static_cast<TCustomWdbxFigure*>(item)->Caption();
        // An empty caption would match every unnumbered bar, so such slabs are skipped.
        if (caption.empty()) continue;
        // A slab's bars are those in the sheet's two lists whose BBh equals the slab's caption by
        // SameText.
        ForEachSlabBar(sheet, [&](TCustomPjLineZj& b) {
          if (SameText(b.BBh, caption)) b.SetShowJsjg(true);
        });
      }
    }
  }
  doc_->RefreshViews();
}

void SlabEditorModel::SetShowResults(bool on) {
  showResults_ = on;
  ResultDisplay();
}

void SlabEditorModel::SetShowAuxAxes(bool on) {
  EditedSheet().SetShowAuxAxes(on);
  // Re-applies the current snap mode after the visibility of the axes changes.
  doc_->SetSnapMode(doc_->SnapMode());
  StateChanged();
}

// ---- commands

bool SlabEditorModel::ClearDrawing() {
  // Cancelling changes nothing and returns false; the snapshot before Clear makes the clearing
  // undoable.
  if (!CurrentPrompt().Confirm(slab_texts::kClearQuestion)) return false;
  doc_->SaveUndo();
  doc_->Clear();
  EditedSheet().SetShowAuxAxes(true);
  return true;
}

std::vector<std::string> SlabEditorModel::LoadFile(const std::filesystem::path& name, FileLayer& files) {
  TGclFiguresDoc fresh;
  // Reads into a separate document first, so if ReadSlabFile throws, the drawing, undo history and
  // file name stay untouched.
  std::vector<std::string> dropped = ReadSlabFile(files, name, fresh);
  // The snapshot lets the load be undone, and through EditorDoc it also sets Modified.
  doc_->SaveUndo();
  doc_->SetSheet(fresh.Sheet());
  EditedSheet().SetShowAuxAxes(true);
  fileName_ = name.string();
  return dropped;
}

void SlabEditorModel::SaveFile(const std::filesystem::path& name, FileLayer& files) {
  WriteSlabFile(files, name, *doc_);
  fileName_ = name.string();
}

// The element comes first, then the sheet, then the file name; EditElement sets both element_ and
// sheet_, so the element branch wins. The element receives the edited sheet itself, while a plain
// sheet receives a copy through AssignTo.
bool SlabEditorModel::Save(FileLayer& files) {
  if (element_) {
    element_->SetGcSpace(&EditedSheet());
    if (OnSavedBack) OnSavedBack();
  } else if (sheet_) {
    EditedSheet().AssignTo(*sheet_);
    if (OnSavedBack) OnSavedBack();
  } else if (!fileName_.empty()) {
    SaveFile(fileName_, files);
  } else {
    // With nothing to save into, Modified stays set and the caller has to ask for a name.
    return false;
  }
  SetModified(false);
  return true;
}

bool SlabEditorModel::AutoNumberBars() {
  if (!CurrentPrompt().Confirm(slab_texts::kAutoNumberQuestion)) return false;
  EditedSheet().AutoNumberBars();  // takes its own snapshot
  doc_->RefreshViews();
  return true;
}

void SlabEditorModel::ReplaceFactor(SlabFactor factor, Extended oldValue, Extended newValue) {
  // One snapshot covers the whole replacement, so a single undo restores every factor it changed.
  doc_->SaveUndo();
  if (factor == SlabFactor::Distribution) EditedSheet().ReplaceDistributionFactor(oldValue, newValue);
  else EditedSheet().ReplaceLengthFactor(oldValue, newValue);
  doc_->RefreshViews();
}

void SlabEditorModel::MoveSelection(bool forward) {
  if (!view_) return;
  // The running tool is cancelled before the selection is read; an empty selection takes no
  // snapshot.
  view_->CancelTool();
  const std::vector<TDocItem*> selected = view_->Selection();
  if (selected.empty()) return;
  doc_->SaveUndo();
  for (TDocItem* item : selected) {
    if (forward) doc_->MoveForward(item);
    else doc_->MoveBackward(item);
  }
  doc_->RefreshViews();
}

TTxFoundZbx* SlabEditorModel::AddCoordinateSystem(bool arc) {
  auto system = std::make_unique<TTxFoundZbx>();
  if (arc) system->SetLx(1);
  system->SetCaption(EditedSheet().Zbxs().FreeName());
  // A cancelled dialog or an incomplete system returns null before any snapshot, so the undo
  // history is unchanged and the unique_ptr frees the system.
  if (!CurrentPrompt().EditObject(figure_texts::kSystemDialogCaption, *system)) return nullptr;
  if (!IsCompleteCoordSystem(*system)) return nullptr;
  doc_->SaveUndo();
  // AddItem takes the system; a null result means nothing was added and null is returned.
  auto* added = static_cast<TTxFoundZbx*>(doc_->AddItem(std::move(system), LogicalPoint{}, view_));
  if (!added) return nullptr;
  added->NotifyChanged();
  PlaceCoordinateSystem(*added);
  doc_->ItemChanged(added, view_);
  if (view_) view_->Select(added, false);
  // The state is set directly rather than through the setters, so that a single ChooseTool picks
  // the tool and notifies once.
  kind_ = slab_kind::kSystem;
  mode_ = SlabOperationMode::FreeSelect;
  doc_->SetSnapMode(kSnapAxesAndPoints);
  ChooseTool();
  return added;
}

void SlabEditorModel::PlaceCoordinateSystem(TTxFoundZbx& system) {
  TCustomGclSpace& sheet = EditedSheet();
  const Box extent = system.Extent();
  const Extended width = extent.right - extent.left;
  const Extended height = extent.top - extent.bottom;
  // Example: a system 200000 wide on a sheet 150000 wide grows the sheet to 260000; a sheet 400000
  // wide is kept, and the system is centred with 100000 spare on each side.
  if (width + 2 * kSystemMargin > sheet.TXWidth()) sheet.SetTXWidth(width + 2 * kSystemMargin);
  if (height + 2 * kSystemMargin > sheet.TXHeight()) sheet.SetTXHeight(height + 2 * kSystemMargin);
  // The sheet spans (-Absx, -Absy) to that plus its size in its own units.
  const Extended left = -sheet.Absx() + (sheet.TXWidth() - width) / 2;
  const Extended bottom = -sheet.Absy() + (sheet.TXHeight() - height) / 2;
  // Shifting by these differences moves the lower-left corner of the extent to (left, bottom).
  system.Translate({left - extent.left, bottom - extent.bottom});
  system.NotifyChanged();
}

SlabSheetValues SlabEditorModel::SheetDialogValues() const {
  const TCustomGclSpace& sheet = EditedSheet();
  SlabSheetValues v;
  v.width = FormatFloat("0.##", sheet.TXWidth());
  v.height = FormatFloat("0.##", sheet.TXHeight());
  // Ten decimals keep a small scale such as 0.001 from showing as 0.
  v.scale = FormatFloat("0.##########", sheet.Scale());
  if (std::optional<PaperKindInfo> info = FindPaperKind(doc_->PaperKind())) v.paper = info->name;
  v.orientation = doc_->GetOrientation();
  v.printAreaShown = doc_->PaperKind() == kUserPaperKind;
  // Page sizes are held in 0.1 mm and shown in mm; 2970 shows as "297".
  v.printWidth = FormatFloat("0.##", doc_->PageWidth() * 0.1L);
  v.printHeight = FormatFloat("0.##", doc_->PageHeight() * 0.1L);
  return v;
}

void SlabEditorModel::ApplySheetDialog(const SlabSheetValues& values) {
  TCustomGclSpace& sheet = EditedSheet();
  bool changed = false;
  // Sizes and scale are positive; the setters refuse what is out of range.
  auto apply = [&changed](const std::string& text, Extended current, auto set) {
    std::optional<Extended> v = ParseExtended(text);
    // Text that does not parse, or gives zero, a negative value or the current value, is skipped
    // and does not set changed.
    if (!v || *v <= 0 || *v == current) return;
    set(*v);
    changed = true;
  };
  apply(values.width, sheet.TXWidth(), [&](Extended v) { sheet.SetTXWidth(v); });
  apply(values.height, sheet.TXHeight(), [&](Extended v) { sheet.SetTXHeight(v); });
  apply(values.scale, sheet.Scale(), [&](Extended v) { sheet.SetScale(v); });
  // The paper first: a user-sized one keeps the print area given after.
  doc_->SetOrientation(values.orientation == 1 ? 1 : 0);
  if (std::optional<uint8_t> kind = PaperKindNamed(values.paper)) doc_->SetPaperKind(*kind);
  if (values.printAreaShown) {
    auto area = [](const std::string& text) -> std::optional<Extended> {
      std::optional<Extended> mm = ParseExtended(text);
      // Converts mm to 0.1 mm and accepts 10 to 5000 mm; e.g. "297" gives 2970, while "5" or
      // "6000" leaves the page size as it is.
      if (!mm || *mm * 10 < kMinPrintArea || *mm * 10 > kMaxPrintArea) return std::nullopt;
      return *mm * 10;
    };
    if (std::optional<Extended> w = area(values.printWidth)) doc_->SetPageWidth(*w);
    if (std::optional<Extended> h = area(values.printHeight)) doc_->SetPageHeight(*h);
  }
  // Only size and scale changes count as content; paper, orientation and print-area changes do not
  // set Modified.
  if (changed) {
    ContentChanged();
    doc_->RefreshViews();
  }
}

bool SlabEditorModel::QueryClose(FileLayer& files, const std::function<bool()>& saveAs) {
  // An unmodified drawing closes without asking.
  if (!modified_) return true;
  switch (CurrentPrompt().AskYesNoCancel(slab_texts::kSaveChangesQuestion)) {
    case YesNoCancel::Cancel: return false;
    case YesNoCancel::No: return true;
    case YesNoCancel::Yes: break;
  }
  try {
    if (Save(files)) return true;
    // Save returns false only when there is no element, sheet or file name; then saveAs decides,
    // and an empty function counts as a refusal.
    return saveAs && saveAs();
  } catch (const Error& e) {
    CurrentPrompt().ShowError(e.what());
    return false;
  }
}

SlabPreview SlabEditorModel::CalculatePreview(TGjCustomProject* project) {
  SlabPreview preview;
  // The project is current only for the lifetime of this scope.
  CurrentProjectScope current(project);
  // The element lives only in this function and points at the edited sheet, so results land on the
  // drawing and not in the sheet given to EditSheet.
  TCustomGjsjElement_BanLr element;
  element.SetGcSpace(&EditedSheet());
  CalcContext context(project);
  {
    // The run scope closes before the trace and alarms are read.
    CalcRunScope scope(context);
    context.BeginComponent();
    element.Calculate(nullptr);
  }
  preview.trace = element.Trace();
  preview.alarms = std::move(context.alarms);
  doc_->RefreshViews();
  return preview;
}

}  // namespace vornak
