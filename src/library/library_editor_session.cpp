// The library editor without its window: modes, the open item, its edits,
// the tool buttons.
#include "library/library_editor_session.h"

#include <array>

#include "drawing/figures/figure_set.h"
#include "drawing/figures_view.h"
#include "library/library_texts.h"
#include "library/mb_space.h"
#include "library/space_docs.h"
#include "library/template_text.h"
#include "library/tk_items.h"
#include "persist/object/tx_writer.h"
#include "script/hal_comp.h"
#include "script/script_errors.h"

namespace vornak {
namespace {

namespace t = library_texts;

// FindLibraryEditorMode returns the entry at position mode, so each entry's place must match its
// leading number; modes 1 and 2 share extension and filter.
const std::array<LibraryEditorMode, 3> kModes = {{
    {0, t::kGjtCaption, t::kGjkExtension, t::kGjkFilter, 500, 150, false},
    {1, t::kMbtCaption, t::kMbkExtension, t::kMbkFilter, 450, 300, true},
    {2, t::kGgtCaption, t::kMbkExtension, t::kMbkFilter, 250, 200, true},
}};

using A = EditorAction;

// A linear search by exact name over the document's tools.
bool HasTool(const TDocument& doc, std::string_view name) {
  for (const ToolEntry& entry : doc.Tools()) {
    if (entry.name == name) return true;
  }
  return false;
}

}  // namespace

const LibraryEditorMode* FindLibraryEditorMode(int mode) {
  // Negative and too-large modes give null.
  return mode >= 0 && mode < static_cast<int>(kModes.size()) ? &kModes[static_cast<size_t>(mode)] : nullptr;
}

std::unique_ptr<TCustomMbSpaceDoc> CreateEditorDocument(int mode) {
  // Mode 0 gets a TGjSpaceDoc; every other number, valid or not, gets a TMbSpaceDoc.
  if (mode == 0) return std::make_unique<TGjSpaceDoc>();
  return std::make_unique<TMbSpaceDoc>();
}

const std::vector<EditorToolButton>& EditorToolButtons() {
  // FindEditorToolButton returns the first button with a matching hint, so each hint must be
  // unique. "缩放" and "旋转" share TScalerDumy and differ only in tool modes 4 and 5; "图纸属性" is the
  // only button with a fallback tool.
  static const std::vector<EditorToolButton> buttons = {
      {"选择", A::Tool, "TDocItem"},
      {"图纸属性", A::Tool, "TTxFoundSpace", "TCustomMbSpace"},
      {"画钢筋", A::Tool, "TGjLine"},
      {"参数框", A::Tool, "TGjCsEdit"},
      {"钢筋数据框", A::Tool, "TGjGhZjEdit"},
      {"单选框", A::Tool, "TGjRadio"},
      {"配筋选择框", A::Tool, "TPjSelectEdit"},
      {"箍筋选择框", A::Tool, "TGjSelectEdit"},
      {"正矩形", A::Tool, "TTxMLtRectangle"},
      {"标注", A::Tool, "TTxLabel"},
      {"线段", A::Tool, "TTxLine"},
      {"区间符", A::Tool, "TTxArrowLine"},
      {"折线", A::Tool, "TTxMltLine"},
      {"自由矩形", A::Tool, "TTxFRectangle"},
      {"多边形", A::Tool, "TTxPolygon"},
      {"圆", A::Tool, "TTxCircle"},
      {"弓形", A::Tool, "TTxCirpart"},
      {"选择框放大", A::Tool, "TZoomDumy"},
      {"缩放", A::Tool, "TScalerDumy", {}, 4},
      {"旋转", A::Tool, "TScalerDumy", {}, 5},
      {"镜像", A::Tool, "TMirrorDumy"},
      {"移动", A::MoveMode},
      {"结束多点图", A::FinishTool},
      {"前移", A::BringToFront},
      {"后移", A::SendToBack},
      {"拷贝", A::Copy},
      {"剪切", A::Cut},
      {"粘贴", A::Paste},
      {"恢复", A::Undo},
      {"撤销恢复", A::Redo},
      {"组合", A::Group},
      {"散开", A::Ungroup},
      {"满窗口显示", A::FitWindow},
      {"显示至窗口宽", A::FitWidth},
      {"1:1显示", A::Zoom1},
      {"打印", A::Print},
      {"图形列表", A::IndexList},
  };
  return buttons;
}

const EditorToolButton* FindEditorToolButton(std::string_view hint) {
  for (const EditorToolButton& button : EditorToolButtons()) {
    if (button.hint == hint) return &button;
  }
  return nullptr;
}

// ---- Checking the script

namespace {

// The bytes of a UTF-8 character starting with lead.
size_t Utf8Length(unsigned char lead) {
  // A continuation byte (0x80 to 0xBF) counts as 1, so a walk starting inside a character still
  // advances; a lead of 0xE4 gives 3.
  if (lead < 0x80) return 1;
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  return lead >= 0xC0 ? 2 : 1;
}

// The character (from 0) of line at which `gbkBytes` bytes of its GBK form
// end (a character outside ASCII takes two).
int CharacterAtGbkOffset(std::string_view line, int gbkBytes) {
  int chars = 0;
  int bytes = 0;
  // Line "a中b" with gbkBytes 3: "a" makes 1 byte, "中" makes 3, the loop stops and returns 2.
  for (size_t i = 0; i < line.size() && bytes < gbkBytes; i += Utf8Length(static_cast<unsigned char>(line[i]))) {
    bytes += static_cast<unsigned char>(line[i]) < 0x80 ? 1 : 2;
    ++chars;
  }
  return chars;
}

// The character (from 0) where two lines begin to differ.
int FirstDifference(std::string_view a, std::string_view b) {
  int chars = 0;
  for (size_t i = 0; i < a.size() && i < b.size() && a[i] == b[i]; ++i) {
    // Only non-continuation bytes are counted, so the result is in characters; "x:=1" and "x=1"
    // give 1.
    if ((static_cast<unsigned char>(a[i]) & 0xC0) != 0x80) ++chars;
  }
  return chars;
}

}  // namespace

std::optional<TemplateScriptProblem> CheckTemplateScript(int mode, const std::vector<std::string>& text) {
  std::unique_ptr<TCustomMbSpace> space;
  // The same mode split as CreateEditorDocument: TGjSpace for 0, TMbSpace otherwise.
  if (mode == 0) space = std::make_unique<TGjSpace>();
  else space = std::make_unique<TMbSpace>();
  space->SetText(text);
  const std::vector<std::string> script = space->ScriptLines();
  THalComp host;
  host.SetScript(script);
  try {
    host.Compile();
    return std::nullopt;
  } catch (const ECompilerError& e) {
    TemplateScriptProblem problem{e.what()};
    std::optional<Statement> header;
    // The calculation header's last line is where the script's body begins in the text.
    ReadParameterSection(text, &header);
    // The script is two lines, then the text after the calculation header.
    if (!header || e.Line() < 1 || e.Line() > static_cast<int>(script.size())) return problem;
    // An error in the first two script lines is reported at the line after the header, column 1.
    if (e.Line() <= 2) {
      problem.line = header->lastLine + 1;
      problem.column = 1;
      return problem;
    }
    const size_t at = static_cast<size_t>(header->lastLine + e.Line() - 2);
    const std::string& scriptLine = script[static_cast<size_t>(e.Line() - 1)];
    // The compiler's column counts GBK bytes from 1 and is turned into a character index from 0.
    int column = CharacterAtGbkOffset(scriptLine, e.Column() - 1);
    // The line transform may have put ":" before an "="; past it the text
    // is one character shorter.
    if (scriptLine != text[at] && FirstDifference(scriptLine, text[at]) < column) --column;
    problem.line = static_cast<int>(at) + 1;
    problem.column = column + 1;
    return problem;
  }
}

// ---- The session

LibraryEditorSession::LibraryEditorSession(TGjtListDoc* listDoc)
    : listDoc_(listDoc), doc_(CreateEditorDocument(0)) {}

LibraryEditorSession::~LibraryEditorSession() = default;

// mode_ is changed only by SetMode, which checks the mode first, so the lookup is not null there.
const LibraryEditorMode& LibraryEditorSession::ModeInfo() const { return *FindLibraryEditorMode(mode_); }

bool LibraryEditorSession::SetMode(int mode) {
  if (!FindLibraryEditorMode(mode)) return false;
  // The same mode keeps the document and the open item.
  if (mode == mode_) return true;
  CloseItem();
  mode_ = mode;
  doc_ = CreateEditorDocument(mode);
  // A new document forgets the grid state, so the next tool press refreshes the snap points.
  gridSeen_ = false;
  text_.clear();
  return true;
}

TCustomMbSpace& LibraryEditorSession::Space() const { return doc_->Space(); }

bool LibraryEditorSession::Open(TCustomTxSpaceItem* item) {
  // A null item or the item already open returns false, so reopening does not throw away edits.
  if (!item || item == current_) return false;
  current_ = item;
  doc_->SetFigures(item->TxSpace());
  Space().ResetValues();
  // Undo never goes back into another item's drawing.
  doc_->UndoStack().Clear();
  // The text is taken after ResetValues, and MarkClean then makes Dirty false right after opening.
  text_ = Space().Text();
  MarkClean();
  return true;
}

// Only the pointer is forgotten; the document keeps its figures.
void LibraryEditorSession::CloseItem() { current_ = nullptr; }

void LibraryEditorSession::ItemDeleted(const TDocItem* item) {
  if (item && item == current_) CloseItem();
}

// The stored form: what a save would put into the item (the parameter
// list, a cache of the text, is not part of it).
std::string LibraryEditorSession::DrawingSnapshot() const {
  std::string out;
  // The space is serialised into a string with TTxWriter.
  TTxWriter writer(out);
  writer.WriteObject(Space());
  return out;
}

void LibraryEditorSession::MarkClean() {
  savedDrawing_ = DrawingSnapshot();
  savedText_ = text_;
}

bool LibraryEditorSession::Dirty() const {
  if (!current_) return false;
  // The text is compared first; the drawing is serialised again only when the texts are equal.
  return text_ != savedText_ || DrawingSnapshot() != savedDrawing_;
}

bool LibraryEditorSession::Save() {
  if (!current_) return false;
  TCustomMbSpace& target = current_->TxSpace();
  // The drawing is assigned before the text is set on the target.
  target.Assign(Space());
  target.SetText(text_);
  // The text as the boxes left it (a box without a statement adds one).
  text_ = target.Text();
  current_->Changed();
  MarkClean();
  return true;
}

void LibraryEditorSession::Clear() {
  // Undo is saved before clearing, so the clear can be undone.
  doc_->SaveUndo();
  doc_->Clear();
}

bool LibraryEditorSession::RefreshGridSnap() {
  const TCustomMbSpace& space = Space();
  // False when gap and grads are unchanged since the last refresh; the first call after a mode
  // change always refreshes.
  if (gridSeen_ && space.AbsGap() == seenGap_ && space.GradsShow() == seenGrads_) return false;
  gridSeen_ = true;
  seenGap_ = space.AbsGap();
  seenGrads_ = space.GradsShow();
  doc_->SetSnapMode(1);
  doc_->CollectLocatingPoints();
  return true;
}

bool LibraryEditorSession::Press(TCustomFiguresView& view, std::string_view hint) {
  const EditorToolButton* button = FindEditorToolButton(hint);
  if (!button) return false;
  switch (button->action) {
    case A::Tool:
      RefreshGridSnap();
      // The button's tool is used when the document has it or there is no fallback; "图纸属性" uses
      // TTxFoundSpace when the document has it and TCustomMbSpace otherwise.
      view.SetTool(std::string(HasTool(*doc_, button->tool) || button->fallback.empty() ? button->tool
                                                                                       : button->fallback));
      view.SetToolMode(button->toolMode);
      return true;
    // Only the tool mode changes; the tool stays as it was.
    case A::MoveMode: view.SetToolMode(1); return true;
    case A::FinishTool: view.FinishTool(); return true;
    case A::BringToFront: view.BringSelectionToFront(); return true;
    case A::SendToBack: view.SendSelectionToBack(); return true;
    case A::Copy: view.Copy(); return true;
    case A::Cut: view.Cut(); return true;
    case A::Paste: view.Paste(); return true;
    case A::Undo: view.Undo(); return true;
    case A::Redo: view.Redo(); return true;
    case A::Group: view.Group(); return true;
    case A::Ungroup: view.Ungroup(); return true;
    case A::FitWindow: view.FitToWindow(); return true;
    case A::FitWidth: view.FitToWidth(); return true;
    case A::Zoom1: view.SetZoom(1); return true;
    case A::Print:
    // These two return false; the session does nothing for them.
    case A::IndexList: return false;
  }
  return false;
}

}  // namespace vornak
