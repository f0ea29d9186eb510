// The graphic slab element (板图形算法, kind 12): instead of a template it
// holds a slab sheet, and its calculation derives every slab bar from the
// drawing (slab_calculation.h) and hands each to its rebar figure.
//   TCustomGjsjElement_BanLr  refers to a sheet (the editor's preview)
//   TGjsjElement_BanLr        owns its sheet; the kind registry makes it
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "calc/gjsj_element.h"
#include "slab/gcl_space.h"
#include "slab/slab_trace.h"

namespace vornak {

class TCustomGjsjElement_BanLr : public TCustomGjsjElement {
  VORNAK_CLASS(TCustomGjsjElement_BanLr)
 public:
  explicit TCustomGjsjElement_BanLr(TRvPersistent* owner = nullptr);
  ~TCustomGjsjElement_BanLr() override;

  // The sheet (not owned here); null until one is given.
  TCustomGclSpace* GcSpace() const { return sheet_; }
  // Here only the reference is kept.
  virtual void SetGcSpace(TCustomGclSpace* value) { sheet_ = value; }

  std::string GetDescription() const override;
  // The sheet is handed to a slab element's setter, then the inherited.
  void AssignTo(TPersistent& dest) const override;
  void WriteData(ValueWriter& writer) const override;
  void ReadData(ValueReader& reader) override;
  void NotifyChanged() override;
  LogicalRect CalcBounds() const override;
  TDocItem* ItemAtPoint(LogicalPoint point, int tolerance) override;
  void Paint(Canvas& canvas, TDocView& view, const LogicalRect& clip) override;

  // No template and no entered values.
  void InitInput() override {}
  std::string GetInputText() const override { return {}; }
  std::vector<std::string> InputLines() const override { return {}; }
  void SetInputText(const std::string&) override {}
  void SetInputValue(const std::string&, const std::string&) override {}
  void LoadParamText() override {}
  void ApplyInput() override {}
  void PushInputToTemplate() override {}
  void WriteInputToParamText() override {}
  void ResetInputFromTemplate() override {}

  // Derives the bars of the sheet into node (null: only the figures run and
  // the result marks are written).
  void Calculate(CalcNode* node) override;
  // The placed pieces of the last calculation, in order.
  const std::vector<SlabTraceLine>& Trace() const { return trace_; }

 protected:
  // Slab bar lengths and the figure parameters share one modulus, at least 5.
  Extended MinimumRoundModulus() const override { return 5; }

  TCustomGclSpace* sheet_ = nullptr;  // not owned here

 private:
  std::vector<SlabTraceLine> trace_;
};

class TGjsjElement_BanLr : public TCustomGjsjElement_BanLr {
  VORNAK_CLASS(TGjsjElement_BanLr)
 public:
  explicit TGjsjElement_BanLr(TRvPersistent* owner = nullptr);
  ~TGjsjElement_BanLr() override;
  // Copies value into the owned sheet.
  void SetGcSpace(TCustomGclSpace* value) override;
  // A double click opens the slab editor on the sheet (slab_editor_opener.h).
  void Activated(TDocView* view, LogicalPoint p) override;

 private:
  std::unique_ptr<TGclSpace> owned_;
};

}  // namespace vornak
