// TCustomGjsjElement: the calculation element of a component record.  It
// keeps the values the user entered (Data) and the key of its template
// (Mbbh), and calculates the component:
//
//   InitParams       entered values, defaults, floor, class and joint values
//        |             -> InputCs, WorkCs, and FigureCs (the figure's parameters)
//   common parameters   the project's Cysz script writes into WorkCs
//        |
//   template script  every name it does not declare is read and written
//        |             through GetParamVar / SetParamVar (the host name hooks)
//   routines         保存钢筋 / 计算钢筋图 ... -> SaveBar / SaveStirrup -> CalcNode
//
// The results of the last calculation stay in the four result lists, which
// are stored with the project.  TGjsjElement_Error, the kind of an unknown
// code, keeps what was entered and calculates nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "calc/bar_spec.h"
#include "calc/djtjb_list.h"
#include "calc/gj_calc_cs.h"
#include "calc/gj_input_data.h"
#include "calc/gj_tdeb_list.h"
#include "calc/gjtjb_list.h"
#include "calc/gjylb_list.h"
#include "persist/object/string_list.h"
#include "project/record_element.h"
#include "script/variant.h"

namespace vornak {

class CalcContext;
class CalcNode;
class TCustomMbSpace;
class TGjCustomProject;
class TGjsjkItem;

// The parameter environment of one calculation.
struct CalcEnvironment {
  TGjCalcCs FigureCs;  // the parameters of the current figure
  TGjCalcCs WorkCs;    // defaults, project values, common parameters, script names
  TGjCalcCs InputCs;   // the entered values not taken by the figure
  std::vector<std::string> figureLines;  // GetFigureLines' list
  // Where VARNULL is in the three lists (-1: not there), while their names
  // stay as they were when it was looked up (NamesStamp): every parameter
  // read writes it.  The value of a read waits in pending until anything
  // but the next read or write of a parameter uses the lists, so a run of
  // reads writes it once.
  struct VarNullPlaces {
    uint64_t namesStamps[3] = {~uint64_t{0}, ~uint64_t{0}, ~uint64_t{0}};  // work, input, figure
    int index[3] = {-1, -1, -1};
    bool pending = false;
    int32_t value = 0;
  } varNull;
};

class TCustomGjsjElement : public TRecordElement {
  VORNAK_CLASS(TCustomGjsjElement)
 public:
  explicit TCustomGjsjElement(TRvPersistent* owner = nullptr);
  ~TCustomGjsjElement() override;

  // ---- Data
  const std::string& Mbbh() const override { return Mbbh_; }
  void SetMbbh(const std::string& value) override;
  TCustomGjInputData& Data() { return *Data_; }
  const TCustomGjInputData& Data() const { return *Data_; }
  // Copies value into the held data.
  void SetData(TCustomGjInputData* value);
  // The stored results of the last calculation; the setters copy.
  TGjylbList& Gjylb() const { return *Gjylb_; }
  void SetGjylb(TGjylbList* value);
  TGjtjbList& Gjtjb() const { return *Gjtjb_; }
  void SetGjtjb(TGjtjbList* value);
  TDjtjbList& Djtjb() const { return *Djtjb_; }
  void SetDjtjb(TDjtjbList* value);
  TGjTdebList& GjTdeb() const { return *GjTdeb_; }
  void SetGjTdeb(TGjTdebList* value);
  // The template's parameter section, as LoadParamText cut it.
  const TRvStringList& ParamText() const { return ParamText_; }
  // The template and figure found last (not owned; looked up again before
  // every use, so a deleted one is never used).
  TCustomMbSpace* Template() const { return Template_; }
  TCustomMbSpace* Figure() const { return Figure_; }
  // GjQzms in force: the modulus figure parameters are rounded to.
  Extended RoundModulus() const { return RoundModulus_; }

  // The component record that owns the element, or null.
  TGjsjkItem* Record() const;
  // The project of the record that owns the element (also through a beam
  // holding it as a span), else the current project; may be null.
  TGjCustomProject* GetProject() const;

  // ---- Persistent and document item
  // The kind's name; "未定义" here.
  std::string GetDescription() const override;
  // Copies Mbbh (through its setter), Data, the reserved values and the
  // four result lists.
  void AssignTo(TPersistent& dest) const override;
  // Snapshot after the TDocItem data: Mbbh, the data of Data, the two
  // reserved values, then the data of Gjylb, Gjtjb, Djtjb, GjTdeb.
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  // Looks the template up again and reloads the parameter section.
  void NotifyChanged() override;
  // The template's bounds, or (0, 0, 500, 400) without one.
  LogicalRect CalcBounds() const override;
  // Passes the document to the template and the figure.
  void SetDocument(TDocument* doc) override;
  // Asks the template, then the figure.
  TDocItem* ItemAtPoint(LogicalPoint point, int tolerance) override;
  // Paints the template, then the figure; one that was deleted from its
  // library meanwhile is dropped instead.
  void Paint(Canvas& canvas, TDocView& view, const LogicalRect& clip) override;

  // ---- The template and the entered values
  void InitInput() override;
  std::string GetInputText() const override;
  std::vector<std::string> InputLines() const override { return Data_->Lines(); }
  void SetInputText(const std::string& text) override;
  void SetInputValue(const std::string& name, const std::string& value) override;
  void RenameInInput(const std::string& oldWord, const std::string& newWord) override;
  void ClearResults() override;
  bool HasResults() const override;
  // ParamText := the template's text cut after its parameter section, with
  // the project's bar-number table applied.
  virtual void LoadParamText();
  // WriteInputToParamText, then PushInputToTemplate.
  virtual void ApplyInput();
  // Shows the entered values on the template and the figure.
  virtual void PushInputToTemplate();
  // Writes each entered value into its declaration in ParamText.
  virtual void WriteInputToParamText();
  // The template's declared values, then the figure's, become the entered
  // values.
  virtual void ResetInputFromTemplate();
  // Each entered name takes its declared value (or default) in lines.
  virtual void ReadInputFromText(const std::vector<std::string>& lines);
  // Removes the first brace comment after the name of each declaration of
  // ParamText.
  virtual void StripParamComments();

  // ---- Calculation
  // Calculates the component into node (see the top of this file); nothing
  // without a template.  Errors of the scripts and missing figures become
  // alarm lines of the component; only a cancel ends it with an exception
  // (ECalcCancelled).
  virtual void Calculate(CalcNode* node);
  // Builds the parameter environment.
  virtual void InitParams();
  // FigureCs := the declared parameters of the figure of that key.
  virtual void SetFigure(std::string_view key);
  // Reads and writes a name the script does not declare (UTF-8 names).
  Variant GetParamVar(std::string_view name);
  // GetParamVar in two halves, for code that reads several names in a row
  // with their hashes (TGjCalcCs::NameHash) at hand: the read, which tells
  // whether the name had a value, and the VARNULL the last read leaves.
  Variant GetParamVarKeepingVarNull(std::string_view name, size_t hash, bool& hadValue);
  void SetVarNullAfterRead(bool hadValue);
  void SetParamVar(std::string_view name, const Variant& value);
  // FigureCs as parameter lines (the same list on every call).
  const std::vector<std::string>& GetFigureLines();
  void SetFigureLines(const std::vector<std::string>& lines);
  // Every FigureCs value that reads as a number below 0 becomes "0".
  void ClampFigureValues();
  // Saves the current bar (flag "1": one joint per bar) or stirrup as a row
  // of the node being filled.
  void SaveBar(std::string_view flag);
  void SaveStirrup();
  // The node being filled during Calculate; null otherwise.
  CalcNode* GetCalcNode() const { return CalcNode_; }
  // The environment of the last calculation (made on first use), with every
  // value written.
  CalcEnvironment& Environment();
  // Frees the environment; the next calculation builds it anew.
  void ReleaseEnvironment() { env_.reset(); }

 protected:
  // The template of the element, looked up without side effects; null here.
  virtual TCustomMbSpace* LookupTemplate() const { return nullptr; }
  // The figure of the single-bar and stirrup kinds; null here.
  virtual TCustomMbSpace* LookupFigure() const { return nullptr; }
  // Template := LookupTemplate, Figure := LookupFigure; returns Template.
  virtual TCustomMbSpace* FindTemplate();
  // The alarm text when the template is missing.
  virtual std::string MissingTemplateText() const;
  // The smallest RoundModulus a calculation takes from GjQzms.
  virtual Extended MinimumRoundModulus() const { return 1; }
  // Runs the template's script in the running calculation.
  void RunTemplateScript(TCustomMbSpace& space);
  // The frame of every calculation: the run's context (one of its own
  // outside a run), ready (false ends it there), this element current with
  // node, the environment with the project's common parameters, WSJWXS
  // and GjQzms, then body; script errors and limits become alarm lines.
  void RunCalculation(CalcNode* node, const std::function<bool(CalcContext&)>& ready,
                      const std::function<void()>& body);

 private:
  // Writes value, whose text is text, into the lists that hold the name.
  void StoreParam(std::string_view name, const Variant& value, std::string_view text);
  // StoreParam("VARNULL", ...) of an integer, without looking the name up
  // while the lists keep their names.
  // Inline: every parameter read ends here, and mostly in the first case.
  void StoreVarNull(int32_t value, std::string_view text) {
    CalcEnvironment& env = BridgeEnvironment();
    CalcEnvironment::VarNullPlaces& places = env.varNull;
    if (places.namesStamps[0] == env.WorkCs.NamesStamp() && places.namesStamps[1] == env.InputCs.NamesStamp() &&
        places.namesStamps[2] == env.FigureCs.NamesStamp()) {
      places.pending = true;
      places.value = value;
      return;
    }
    FindVarNull(value, text);
  }
  // StoreVarNull when the names moved: writes it and finds its places anew.
  void FindVarNull(int32_t value, std::string_view text);
  // The figure parameter i takes value (rounded, see below); known is what
  // text reads as when value is a whole number.
  void SetFigureValue(int i, const Variant& value, std::string_view text, const KnownReading* known);
  void CheckAlarms(int32_t grade, Extended diameter, int64_t spacing, int64_t count);
  void CheckBarData(std::string_view text, const ParsedBarSpec& parsed, BarSpec& bar);
  void NoteTextRead(std::string_view name, std::string_view text);
  void TakeEnvironment();
  // The environment as the parameter bridge leaves it between its calls
  // (VARNULL may be pending).
  CalcEnvironment& BridgeEnvironment() {
    if (!env_) env_ = std::make_unique<CalcEnvironment>();
    return *env_;
  }
  static void WritePendingVarNull(CalcEnvironment& env);

  std::string Mbbh_;                          // 模板编号 template or figure key
  std::unique_ptr<TCustomGjInputData> Data_;  // 输入数据 entered values; owned
  std::unique_ptr<TGjylbList> Gjylb_;         // 料单 cutting list; owned
  std::unique_ptr<TGjtjbList> Gjtjb_;         // 钢筋统计 bar statistics; owned
  std::unique_ptr<TDjtjbList> Djtjb_;         // 搭接统计 joint statistics; owned
  std::unique_ptr<TGjTdebList> GjTdeb_;       // 套定额 quota quantities; owned
  TRvStringList ParamText_;                   // the template's parameter section
  std::unique_ptr<CalcEnvironment> env_;      // the parameter environment; owned
  CalcNode* CalcNode_ = nullptr;              // the node being filled; not owned
  // GetProject's answer while Calculate runs (the routines ask it often,
  // and finding it climbs the owners); not owned.
  TGjCustomProject* calcProject_ = nullptr;
  TCustomMbSpace* Template_ = nullptr;        // not owned
  TCustomMbSpace* Figure_ = nullptr;          // not owned
  Extended RoundModulus_ = 1;                 // GjQzms in force
  Extended reserved1_ = 0;                    // kept and copied; unused
  Extended reserved2_ = 0;
};

// An unknown kind: keeps what was entered, calculates nothing (an alarm
// line says so).
class TGjsjElement_Error : public TCustomGjsjElement {
  VORNAK_CLASS(TGjsjElement_Error)
 public:
  explicit TGjsjElement_Error(TRvPersistent* owner = nullptr);
  void Calculate(CalcNode* node) override;
};

// The published properties of the kinds that keep their template key:
// Data, Mbbh, Gjylb, Gjtjb, Djtjb, GjTdeb (withMbbh false: without Mbbh).
std::vector<PropertyInfo> ElementProperties(bool withMbbh);

}  // namespace vornak
