// TGjsjElement_LiaLr, the beam (单梁、连续梁): a list of spans, each a small
// element of its own (梁配筋) with its span template and entered values.
// The beam has no entered values of its own; its private template's script
// is the single call 计算梁配筋, which runs every span's script in the
// beam's environment:
//
//   beam.Calculate   stack cleared, span number 0
//     计算梁配筋      span i: its values -> environment, LiaKh, its script
//                       (through-bar pieces -> the stack)
//   closing          the joined through bars are saved as the beam's rows
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "calc/gjsj_element.h"
#include "project/lia_pj_collect.h"

namespace vornak {

class TMbLiaSpace;

class TGjsjElement_LiaLr : public TCustomGjsjElement {
  VORNAK_CLASS(TGjsjElement_LiaLr)
 public:
  explicit TGjsjElement_LiaLr(TRvPersistent* owner = nullptr);
  ~TGjsjElement_LiaLr() override;
  std::string GetDescription() const override;

  // ---- The spans
  TLiaPjCollect& PjCollect() const { return *PjCollect_; }
  // Copies value's spans into the held list.
  void SetPjCollect(TLiaPjCollect* value);
  // The span element of entry i (null when it is none).
  TCustomGjsjElement* SpanElement(int i) const;
  // A span captioned with the layout's name, its template the layout's,
  // its values the template's declared ones, then the layout's flags.
  bool AddBeamSpan(const BeamSpanLayout& span) override;
  bool SetBeamSpans(const std::vector<BeamSpanLayout>& spans) override;
  std::vector<BeamSpanLayout> BeamSpans() const override;

  // ---- Persistent and document item: the spans follow the element's own
  void AssignTo(TPersistent& dest) const override;
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  // The spans first, then the element.
  void NotifyChanged() override;
  void SetDocument(TDocument* doc) override;
  // A painting failure frees the private template; the next look-up makes
  // a new one.
  void Paint(Canvas& canvas, TDocView& view, const LogicalRect& clip) override;

  // ---- Entered values: a beam has none; the spans hold them
  void InitInput() override {}
  std::string GetInputText() const override { return {}; }
  std::vector<std::string> InputLines() const override { return {}; }
  void SetInputText(const std::string&) override {}
  void LoadParamText() override {}
  void WriteInputToParamText() override {}
  void ResetInputFromTemplate() override {}
  // Each span shows its values on its own template; the beam's template
  // is sized to a cell per span.
  void PushInputToTemplate() override;
  // Passed to every span.
  void SetInputValue(const std::string& name, const std::string& value) override;
  void RenameInInput(const std::string& oldWord, const std::string& newWord) override;

  // ---- Calculation
  // A fresh through-bar stack and span count, then the calculation of every
  // element, whose closing saves the joined through bars.
  void Calculate(CalcNode* node) override;

 protected:
  TCustomMbSpace* LookupTemplate() const override;
  // Makes the private template on first need.
  TCustomMbSpace* FindTemplate() override;

 private:
  // Every span's entered values, to tell whether a pass-through changed one.
  std::string SpansInputText() const;

  std::unique_ptr<TLiaPjCollect> PjCollect_;  // 梁配筋 the spans; owned
  std::unique_ptr<TMbLiaSpace> private_;      // the private template; owned
};

}  // namespace vornak
