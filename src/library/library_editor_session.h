// LibraryEditorSession: what the library editor "图库管理" does, without its
// window.  It keeps the collection's list document (not owned), the mode
// (0 rebar figures, 1 component templates, 2 stirrup figures), the item
// whose template is open, the editor document holding a copy of that
// template, and the template text being edited.
//
//   Open(item)   copy of the item's space, values reset to its defaults,
//                text := the copy's GjJsGs; the session is clean
//   edits        drawing (the document's figure set) and text: Dirty()
//   Save()       item's space := the drawing, its text := the edited text
//
// The tool buttons of the editor are rows of a table (hint -> action); the
// window builds its tool bars from it and runs a button through Press.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persist/text/extended.h"

namespace vornak {

class TCustomFiguresDoc;
class TCustomFiguresView;
class TCustomMbSpace;
class TCustomMbSpaceDoc;
class TCustomTxSpaceItem;
class TDocItem;
class TGjtListDoc;

// What a mode edits and how it shows it.
struct LibraryEditorMode {
  int mode = 0;
  std::string_view caption;     // the library's caption ("钢筋图库")
  std::string_view fileKind;    // the exchange file's extension: "GJK", "MBK"
  std::string_view fileFilter;  // the file dialog's filter
  int tileWidth = 0;
  int tileHeight = 0;
  bool showBars = false;  // the "察看钢筋" button above the template text
};
// The modes 0, 1, 2; nothing for another number.
const LibraryEditorMode* FindLibraryEditorMode(int mode);
// A new empty editor document of the mode: TGjSpaceDoc for 0, TMbSpaceDoc
// otherwise.
std::unique_ptr<TCustomMbSpaceDoc> CreateEditorDocument(int mode);

// What a tool button does.
enum class EditorAction : uint8_t {
  Tool,          // selects `tool` (then `fallback` when the document has none), then tool mode `toolMode`
  MoveMode,      // tool mode 1 on the current tool
  FinishTool,    // "结束多点图"
  BringToFront, SendToBack,
  Copy, Cut, Paste,
  Undo, Redo,
  Group, Ungroup,
  FitWindow, FitWidth, Zoom1,
  Print,         // the window's print dialog
  IndexList,     // the window's index list "索引列表"
};

struct EditorToolButton {
  std::string_view hint;  // the button's hint and name: "画钢筋"
  EditorAction action = EditorAction::Tool;
  std::string_view tool = {};
  std::string_view fallback = {};
  uint8_t toolMode = 2;
};
// Every button, in tool-bar order.
const std::vector<EditorToolButton>& EditorToolButtons();
const EditorToolButton* FindEditorToolButton(std::string_view hint);

// A template text whose script does not compile: where, in the text.
struct TemplateScriptProblem {
  std::string message;  // the compiler's
  int line = 0;         // the text's line, from 1; 0: not known
  int column = 0;       // its character, from 1
};

// Compiles the script that a space of the mode would make of the text; the
// problem mapped back from the script to the text, or nothing.
std::optional<TemplateScriptProblem> CheckTemplateScript(int mode, const std::vector<std::string>& text);

class LibraryEditorSession {
 public:
  // Mode 0 with an empty rebar document; listDoc may be null (none yet).
  explicit LibraryEditorSession(TGjtListDoc* listDoc = nullptr);
  ~LibraryEditorSession();
  LibraryEditorSession(const LibraryEditorSession&) = delete;
  LibraryEditorSession& operator=(const LibraryEditorSession&) = delete;

  TGjtListDoc* ListDoc() const { return listDoc_; }
  void SetListDoc(TGjtListDoc* listDoc) { listDoc_ = listDoc; }

  // ---- Mode
  int Mode() const { return mode_; }
  const LibraryEditorMode& ModeInfo() const;
  // A different mode (0..2) replaces the editor document by an empty one of
  // the mode's class and closes the item; another number is refused.
  bool SetMode(int mode);
  TCustomMbSpaceDoc& Document() const { return *doc_; }
  TCustomMbSpace& Space() const;

  // ---- The open item
  TCustomTxSpaceItem* Current() const { return current_; }
  // Opens item (see the top); true when it became current now.  An item
  // already current is left as it is (its edits stay).
  bool Open(TCustomTxSpaceItem* item);
  // No item is current; the drawing and text stay in the editor.
  void CloseItem();
  // The list document deleted item: when current, nothing is current.
  void ItemDeleted(const TDocItem* item);

  // ---- Edits
  const std::vector<std::string>& Text() const { return text_; }
  void SetText(std::vector<std::string> lines) { text_ = std::move(lines); }
  // The drawing or the text differs from what was opened or last saved
  // (an undo back to the opened drawing is clean again).  Never without a
  // current item.
  bool Dirty() const;
  // "文件存盘": the current item's space takes the drawing, then the text;
  // the item notifies its change.  False without a current item.
  bool Save();
  // "新建文件": the document is emptied (undoable like any drawing step).
  void Clear();
  // CheckTemplateScript of the edited text.
  std::optional<TemplateScriptProblem> CheckScript() const { return CheckTemplateScript(mode_, text_); }

  // ---- Tools
  // The grid-snapping rule: when the space's AbsGap or GradsShow differ
  // from those last seen, they are remembered and the document's snapping
  // is switched on (collecting the locating points again).  True then.
  bool RefreshGridSnap();
  // Runs a tool button on view (which shows Document()); false when the
  // button is unknown or belongs to the window (Print, IndexList).
  bool Press(TCustomFiguresView& view, std::string_view hint);

 private:
  // The drawing in its stored form, for Dirty.
  std::string DrawingSnapshot() const;
  void MarkClean();

  TGjtListDoc* listDoc_ = nullptr;        // not owned
  int mode_ = 0;
  std::unique_ptr<TCustomMbSpaceDoc> doc_;  // owned
  TCustomTxSpaceItem* current_ = nullptr;  // in the list document's collection; not owned
  std::vector<std::string> text_;
  std::string savedDrawing_;
  std::vector<std::string> savedText_;
  // The grid last seen by RefreshGridSnap (none yet: any grid is new).
  bool gridSeen_ = false;
  Extended seenGap_ = 0;
  bool seenGrads_ = false;
};

}  // namespace vornak
