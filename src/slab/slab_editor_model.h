// SlabEditorModel: the slab editor without its widgets.  It owns the slab
// document the editor draws in (with every slab tool registered), keeps the
// editor's state -- operation mode, current kind, outline shape, offset and
// move modes, the modified flag and the file name -- and runs the commands
// that need no widget: choosing the tool, following the view's tool changes
// and selection, the sheet-wide bar commands, adding a coordinate system,
// the sheet dialog's values, the slab file, the hand-back to the sheet the
// editor was opened on, the close question and the calculation preview.
//
// Modified follows every change of the content: a tool's or command's undo
// snapshot (every change through a view takes one first), an added or
// deleted item, undo and redo.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc/calc_context.h"
#include "drawing/doc_view.h"
#include "drawing/figures_doc.h"
#include "slab/gcl_figures_doc.h"
#include "slab/slab_editor_kinds.h"
#include "slab/slab_trace.h"

namespace vornak {

class FileLayer;
class TGjCustomProject;
class TGjsjElement_BanLr;
class TTxFoundZbx;

// The factors the replacement commands change.
enum class SlabFactor : uint8_t { Distribution, Length };

// The fields of the sheet dialog as the user sees them (numbers as text).
struct SlabSheetValues {
  std::string width;   // 作图区宽 (mm)
  std::string height;  // 作图区高 (mm)
  std::string scale;   // 图纸比例
  std::string paper;   // a paper name of the page setup's table
  uint8_t orientation = 0;  // 0 纵向, 1 横向
  bool printAreaShown = false;  // only for the user-sized paper
  std::string printWidth;   // 打印区宽 (mm)
  std::string printHeight;  // 打印区高 (mm)
};

// What the calculation preview found.
struct SlabPreview {
  std::vector<SlabTraceLine> trace;
  std::vector<AlarmLine> alarms;
};

class SlabEditorModel {
 public:
  SlabEditorModel();
  ~SlabEditorModel();
  SlabEditorModel(const SlabEditorModel&) = delete;
  SlabEditorModel& operator=(const SlabEditorModel&) = delete;

  TGclFiguresDoc& Document() const;
  TCustomGclSpace& EditedSheet() const { return Document().Sheet(); }

  // The view that receives the commands (not owned; null to let go).  Its
  // tool changes and selection come back here.
  void SetCurrentView(TDocView* view);
  TDocView* CurrentView() const { return view_; }

  // Edits a copy of sheet (not owned; it must outlive the editor or be let
  // go with nullptr): the hand-back writes into it.  The undo history is
  // emptied and the drawing counts as unmodified.
  void EditSheet(TCustomGclSpace* sheet);
  // Edits the element's sheet; saving hands the copy to the element, which
  // then counts as changed.
  void EditElement(TGjsjElement_BanLr& element);
  TCustomGclSpace* Sheet() const { return sheet_; }

  // ---- state
  SlabOperationMode OperationMode() const { return mode_; }
  int32_t CurrentKind() const { return kind_; }
  SlabShapeKind ShapeKind() const { return shape_; }
  OffsetInputMode OffsetMode() const { return offsetMode_; }
  MoveMode GetMoveMode() const { return moveMode_; }
  bool Modified() const { return modified_; }
  void SetModified(bool on);
  const std::string& FileName() const { return fileName_; }
  bool Syncing() const { return syncing_; }
  bool ShowResults() const { return showResults_; }

  // ---- modes (each ends by choosing the tool)
  // The mode, then the kind of the pressed placing buttons.
  void SetOperationMode(SlabOperationMode mode, const std::vector<int32_t>& pressedKinds);
  // A bar kind also shows its bars.
  void SetCurrentKind(int32_t kind);
  void SetShapeKind(SlabShapeKind shape);
  // Copied to the document.
  void SetOffsetMode(OffsetInputMode mode);
  // Passed to the current view.
  void SetMoveMode(MoveMode mode);
  // "斜线移动" with the view's oblique angle ("0.##" degrees).
  std::string ObliqueMoveCaption() const;
  // Makes the tool of mode, kind and shape current in the view; choosing an
  // auxiliary-axis kind shows the auxiliary axes.
  void ChooseTool();
  // The view's tool changed (not while the editor chooses one).
  void ToolFeedback();
  // The selection changed: the result marks of the selected bars and of the
  // bars of the selected slabs are shown when ShowResults is on.
  void ResultDisplay();
  void SetShowResults(bool on);
  void SetShowAuxAxes(bool on);

  // ---- commands
  // Asks "确实要清空图形?"; OK clears (undoably).
  bool ClearDrawing();
  // Reads a slab file into a fresh document; only a whole read replaces
  // the drawing, after an undo snapshot.  Throws Error otherwise (the
  // drawing and the file name stay).  Returns what the reader dropped.
  std::vector<std::string> LoadFile(const std::filesystem::path& name, FileLayer& files);
  // Writes the drawing (atomically); the file name becomes name.
  void SaveFile(const std::filesystem::path& name, FileLayer& files);
  // "保存": the sheet takes the edited copy, or without a sheet the file is
  // written again; false when there is neither (the caller asks for a
  // name).  Clears Modified.
  bool Save(FileLayer& files);
  // Asks the auto-numbering question; OK numbers the bars.
  bool AutoNumberBars();
  void ReplaceFactor(SlabFactor factor, Extended oldValue, Extended newValue);
  // The selected items one step forward or backward, after one snapshot.
  void MoveSelection(bool forward);
  // A new coordinate system (rectangular, or arc) named with the sheet's
  // next free name, edited in the coordinate-system dialog; on OK it is
  // added, placed on the sheet and selected, the kind becomes the
  // coordinate system, free selection and snapping to axes and locating
  // points follow.  Null when cancelled.
  TTxFoundZbx* AddCoordinateSystem(bool arc);
  // Places a system: centred on the sheet when its extent with 30 m on
  // every side fits, otherwise the sheet grows to that size first.
  void PlaceCoordinateSystem(TTxFoundZbx& system);
  SlabSheetValues SheetDialogValues() const;
  // Applies every field that reads as a valid number (sizes and scale
  // only when changed; print areas of 10 to 5000 mm), then the orientation
  // and the paper of that name.
  void ApplySheetDialog(const SlabSheetValues& values);
  // The close question when modified: Cancel (false) keeps the editor, Yes
  // saves (saveAs asks for a file when there is no sheet and no file; its
  // false or a failed write keeps the editor), No closes without saving.
  bool QueryClose(FileLayer& files, const std::function<bool()>& saveAs);
  // Calculates the drawing on a temporary slab element with the project's
  // parameters (null: defaults): the result marks land on the bars, the
  // sheet handed in is not touched.
  SlabPreview CalculatePreview(TGjCustomProject* project);

  // After "保存" wrote into the sheet (the project window refreshes its record).
  std::function<void()> OnSavedBack;
  // After a change of mode, kind, shape or modified flag (the window
  // updates its buttons).
  std::function<void()> OnStateChanged;
  // An item was deleted (not a multi-point line), or undo or redo ran:
  // the inspector drops what it showed.
  std::function<void()> OnInspectorReset;

 private:
  class EditorDoc;
  void ContentChanged();
  void StateChanged();

  std::unique_ptr<EditorDoc> doc_;
  TDocView* view_ = nullptr;         // not owned
  TCustomGclSpace* sheet_ = nullptr;  // not owned
  TGjsjElement_BanLr* element_ = nullptr;  // not owned; owns sheet_
  SlabOperationMode mode_ = SlabOperationMode::FreeSelect;
  int32_t kind_ = slab_kind::kColumn;
  SlabShapeKind shape_ = SlabShapeKind::Polygon;
  OffsetInputMode offsetMode_ = OffsetInputMode::AsClicked;
  MoveMode moveMode_ = MoveMode::Feature;
  bool modified_ = false;
  bool syncing_ = false;
  bool showResults_ = false;
  std::string fileName_;
};

}  // namespace vornak
