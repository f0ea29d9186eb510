// The template spaces: the content of one library item.  A space holds the
// template text GjJsGs, the parameter list read from it, and the script host
// that runs the calculation script generated from it.
//
//   GjJsGs --SynchronizeText--> parameter list (name=value, value or default)
//          --GenerateScript---> Host().Script()  (recompiled only on change)
//
// The spaces are figure sets of the drawing framework: they hold the
// template's drawing (Figures: bar lines, parameter boxes, shapes, nested
// spaces) and stream Figures, Caption, PBrush and GjJsGs by name.  The
// boxes reach the text through ParameterBoxes, in figure order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/figures/figure_set.h"
#include "library/library_state.h"
#include "library/template_defaults.h"
#include "library/template_sync.h"
#include "persist/object/string_list.h"

namespace vornak {

class THalComp;

// The sheet a space's constructor sets up, in the figure set's model units.
struct SpaceSheet {
  Extended TXWidth = 1000;
  Extended TXHeight = 800;
  Extended AbsGap = 20;
  uint32_t BrushColor = 0;  // RGB value 0xBBGGRR
  bool Transparent = false;
};

// What applying values changes in a space, to be put back afterwards.
struct TemplateValueState {
  std::vector<std::string> paramList;
  std::vector<std::string> text;
  std::vector<ParameterBoxState> boxes;  // in figure order
};

class TCustomGjInput;

class TCustomMbSpace : public TFigureSetSpace {
  VORNAK_CLASS(TCustomMbSpace)
 public:
  // GjJsGs: "构件参数", "", "钢筋计算", "", "结束;".
  explicit TCustomMbSpace(TRvPersistent* owner = nullptr);
  ~TCustomMbSpace() override;

  // ---- The template text
  const TRvStringList& GjJsGs() const { return GjJsGs_; }
  const std::vector<std::string>& Text() const { return GjJsGs_.Lines(); }
  // Copies the lines, then notifies the change (which synchronises).
  void SetGjJsGs(TRvStringList* value);
  void SetText(std::vector<std::string> lines);

  // ---- Parameters
  // The parameter list: name=value lines (the value, or the default when the
  // value is empty), in text order, as last synchronised or applied.  It is
  // read anew whenever the text has changed since, however it changed.
  const std::vector<std::string>& ParamList() const;
  // Applying values: every line whose name is in the list replaces that
  // entry's value (the list keeps its spelling of the name); the boxes show
  // the values; nested spaces get the same lines.  The text is not touched.
  void ApplyValues(const std::vector<std::string>& lines);
  // The list as ApplyValues would leave it, the space unchanged.
  std::vector<std::string> ParamListWith(const std::vector<std::string>& lines) const;
  // name=default of every declared parameter (see ParameterDefaults); the
  // variant without a project argument asks the installed provider.
  std::vector<std::string> Defaults(const TemplateProjectValues* project) const;
  std::vector<std::string> Defaults() const { return Defaults(CurrentTemplateProject()); }
  // Resetting the values: ApplyValues(Defaults()).
  void ResetValues();
  // The parameter section for a component record (see ExtractParameterSection).
  std::vector<std::string> Extract(const TemplateProjectValues* project) const;
  std::vector<std::string> Extract() const { return Extract(CurrentTemplateProject()); }

  // What ApplyValues changes, and putting it back.
  TemplateValueState SaveValueState() const;
  void RestoreValueState(const TemplateValueState& state);

  // ---- The calculation script
  // The generated script, lines through TransformLine.
  std::vector<std::string> ScriptLines() const;
  // The host, holding ScriptLines (its program is kept while they stay).
  THalComp& Host();
  // How a calculation line reaches the script: unchanged here.
  virtual std::string TransformLine(std::string_view line) const;

  // ---- Figures (hooks for the figure items)
  // The sheet set up by the constructor.
  virtual SpaceSheet DefaultSheet() const { return {}; }
  // Sets the sheet's size, gap and brush.
  void ApplySheet(const SpaceSheet& sheet);
  // The input boxes among the figures, in figure order, and their states.
  std::vector<TCustomGjInput*> InputBoxes() const;
  std::vector<ParameterBoxState> ParameterBoxes() const;
  void SetParameterBoxes(const std::vector<ParameterBoxState>& boxes);
  // The template spaces among the figures.
  std::vector<TCustomMbSpace*> NestedSpaces() const;
  // Shows applied values on the boxes: each box of a listed name takes the
  // value, an empty Text becomes the Caption, and the box is painted in the
  // filled or the empty colour.
  virtual void ApplyValuesToFigures(const std::vector<std::string>& list);

  // After a read: the figures update (a memo's text, bar lines' hooks,
  // nested spaces) and the bounds follow; the template text stays as stored.
  void RefreshFigures();

  // Synchronises text and boxes (SynchronizeText with the entries of the
  // boxes and the nested spaces), then notifies as a figure set does.
  void NotifyChanged() override;

  // Copies the figure set, the text and the parameter list.
  void AssignTo(TPersistent& dest) const override;
  // Snapshot after the figure set's: the number of text lines and each
  // line, then the number of parameter-list lines and each line.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;

 protected:
  // A space that starts with the given text.
  TCustomMbSpace(TRvPersistent* owner, std::vector<std::string> text);
  // The box entries of this space and, merged, of its nested spaces.
  std::vector<std::string> CollectEntries() const;

 private:
  void RefreshParamList() const;
  // The last step of synchronising: the boxes' Index follows the list.
  void OrderBoxesByList();

  TRvStringList GjJsGs_;      // 计算公式 template text
  // The parameter list and the text it was read from (a cache of the text).
  mutable std::vector<std::string> paramList_;
  mutable std::vector<std::string> listFrom_;
  mutable bool listRead_ = false;
  std::unique_ptr<THalComp> host_;  // owned
  // Set while values are applied: the figures' changes must not reach the
  // text (a record's values are never the template's declared values).
  bool applying_ = false;
  // The text the host's script was made from.
  std::vector<std::string> scriptFrom_;
  bool scriptMade_ = false;
};

// Saves a space's values and puts them back on leaving the scope, so that
// values applied for one component never reach another.
class TemplateValuesScope {
 public:
  explicit TemplateValuesScope(TCustomMbSpace& space) : space_(space), saved_(space.SaveValueState()) {}
  ~TemplateValuesScope() { space_.RestoreValueState(saved_); }
  TemplateValuesScope(const TemplateValuesScope&) = delete;
  TemplateValuesScope& operator=(const TemplateValuesScope&) = delete;

 private:
  TCustomMbSpace& space_;
  TemplateValueState saved_;
};

// A component template (组件图).
class TMbSpace : public TCustomMbSpace {
  VORNAK_CLASS(TMbSpace)
 public:
  using TCustomMbSpace::TCustomMbSpace;
};

// A bar figure with bar lines: parameter assignments may be written with "=".
class TCustomGjSpace : public TCustomMbSpace {
  VORNAK_CLASS(TCustomGjSpace)
 public:
  explicit TCustomGjSpace(TRvPersistent* owner = nullptr);
  // Also the bar lines: an integer "Gh" sets their grade, a real value of
  // a segment label's caption its length (all segments but the last).
  void ApplyValuesToFigures(const std::vector<std::string>& list) override;
  // AssignmentLine: 「Gs=2;」 reaches the compiler as 「Gs:=2;」.
  std::string TransformLine(std::string_view line) const override;
  SpaceSheet DefaultSheet() const override;
  // For printing transparent and frameless, with the print flag of its bar
  // lines set meanwhile; for purpose 3 opaque and framed.  The space's own
  // settings come back afterwards, unchanged and unnotified.
  void Draw(PaintRecord& record) override;
};

// A rebar figure (钢筋图).
class TGjSpace : public TCustomGjSpace {
  VORNAK_CLASS(TGjSpace)
 public:
  using TCustomGjSpace::TCustomGjSpace;
};

// A stirrup figure (箍筋图).
class TGgSpace : public TCustomMbSpace {
  VORNAK_CLASS(TGgSpace)
 public:
  explicit TGgSpace(TRvPersistent* owner = nullptr);
  SpaceSheet DefaultSheet() const override;
  // The clone of a stirrup figure is a rebar figure (TGjSpace).
  std::unique_ptr<TDocItem> Clone() const override;
};

}  // namespace vornak
