// The template spaces: the content of one library item.  A space holds the
// template text GjJsGs, the parameter list read from it, and the script host
// that runs the calculation script generated from it.
//
//   GjJsGs --SynchronizeText--> parameter list (name=value, value or default)
//          --GenerateScript---> Host().Script()  (recompiled only on change)
//
// The spaces are figure sets of the drawing framework; until the figure
// model lands they are plain document items whose Figures are not kept:
// they stream Caption and GjJsGs by name, so files written now read on.
// The boxes of a template reach the text through ParameterBoxes (none yet).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/doc_item.h"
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

class TCustomMbSpace : public TDocItem {
  VORNAK_CLASS(TCustomMbSpace)
 public:
  // GjJsGs: "构件参数", "", "钢筋计算", "", "结束;".
  explicit TCustomMbSpace(TRvPersistent* owner = nullptr);
  ~TCustomMbSpace() override;

  // The figure caption.
  const std::string& Caption() const { return Caption_; }
  void SetCaption(const std::string& value);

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
  // The parameter boxes in figure order, and the nested template spaces.
  virtual std::vector<ParameterBoxState> ParameterBoxes() const { return {}; }
  virtual void SetParameterBoxes(const std::vector<ParameterBoxState>&) {}
  virtual std::vector<TCustomMbSpace*> NestedSpaces() const { return {}; }
  // Shows applied values on the figures (boxes, bar lines).
  virtual void ApplyValuesToFigures(const std::vector<std::string>&) {}

  // Synchronises text and boxes (SynchronizeText with the entries of the
  // boxes and the nested spaces), then notifies as a figure set does.
  void NotifyChanged() override;

  // Copies the text, the parameter list and the caption.
  void AssignTo(TPersistent& dest) const override;
  // Snapshot after the TDocItem data: the number of text lines and each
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

  std::string Caption_;       // 图形名称 figure caption
  TRvStringList GjJsGs_;      // 计算公式 template text
  // The parameter list and the text it was read from (a cache of the text).
  mutable std::vector<std::string> paramList_;
  mutable std::vector<std::string> listFrom_;
  mutable bool listRead_ = false;
  std::unique_ptr<THalComp> host_;  // owned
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
  using TCustomMbSpace::TCustomMbSpace;
  // AssignmentLine: 「Gs=2;」 reaches the compiler as 「Gs:=2;」.
  std::string TransformLine(std::string_view line) const override;
  SpaceSheet DefaultSheet() const override;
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
  using TCustomMbSpace::TCustomMbSpace;
  SpaceSheet DefaultSheet() const override;
  // The clone of a stirrup figure is a rebar figure (TGjSpace).
  std::unique_ptr<TDocItem> Clone() const override;
};

}  // namespace vornak
