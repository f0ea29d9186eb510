// The element kinds.
#include "calc/element_kinds.h"

#include "calc/calc_context.h"
#include "calc/calc_texts.h"
#include "calc/figure_lookup.h"
#include "calc/script_runs.h"
#include "library/library_state.h"
#include "library/mb_space.h"
#include "library/tk_items.h"
#include "persist/text/format.h"
#include "project/gjsjk_item.h"

namespace vornak {

namespace {

namespace t = calc_texts;

// Null when no built-in template item exists for key.
TCustomMbSpace* BuiltInSpace(std::string_view key) {
  TCustomTxSpaceItem* item = FindBuiltInTemplate(key);
  return item ? &item->TxSpace() : nullptr;
}

// The record of the component being calculated, for its alarm lines.
const TGjsjkItem* CalculatedRecord() {
  // Null outside a run, or when the run has no current element.
  const CalcContext* context = CalcContext::Active();
  return context && context->currentElement ? context->currentElement->Record() : nullptr;
}

void AlarmOfCalculated(const std::string& text) {
  // Outside a run the alarm is dropped.
  if (CalcContext* context = CalcContext::Active()) context->AddAlarm(CalculatedRecord(), text);
}

}  // namespace

// ---- 单根输入

const ClassInfo& TGjsjElement_ZjLr::StaticClassInfo() {
  static const ClassInfo info =
      ClassInfo::Of<TGjsjElement_ZjLr, TCustomGjsjElement>("TGjsjElement_ZjLr", ElementProperties(true));
  return info;
}

TGjsjElement_ZjLr::TGjsjElement_ZjLr(TRvPersistent* owner) : TCustomGjsjElement(owner) {}

std::string TGjsjElement_ZjLr::GetDescription() const { return std::string(t::kKindSingleBar); }

// The template is always the built-in one, while the figure depends on Mbbh.
TCustomMbSpace* TGjsjElement_ZjLr::LookupTemplate() const { return BuiltInSpace(t::kSingleBarTemplate); }

TCustomMbSpace* TGjsjElement_ZjLr::LookupFigure() const { return FindFigureSpace(GetProject(), Mbbh()); }

std::string TGjsjElement_ZjLr::MissingTemplateText() const {
  return Format(t::kTemplateMissing, {t::kSingleBarTemplate});
}

// The figure is reset before its list is appended, so Data_ holds the template's values followed
// by the figure's defaults.
void TGjsjElement_ZjLr::InitInput() {
  TCustomGjsjElement::InitInput();
  if (TCustomMbSpace* figure = Figure()) {
    figure->ResetValues();
    Data().AddLines(figure->ParamList());
  }
}

// ---- 箍筋输入

const ClassInfo& TGjsjElement_GjLr::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TGjsjElement_GjLr, TGjsjElement_ZjLr>("TGjsjElement_GjLr");
  return info;
}

TGjsjElement_GjLr::TGjsjElement_GjLr(TRvPersistent* owner) : TGjsjElement_ZjLr(owner) {}

std::string TGjsjElement_GjLr::GetDescription() const { return std::string(t::kKindStirrupInput); }

TCustomMbSpace* TGjsjElement_GjLr::LookupTemplate() const {
  // Without a project or a loaded system library there is no template, and Calculate then reports
  // it as missing.
  if (!GetProject() || !IsLibraryReady()) return nullptr;
  return BuiltInSpace(t::kStirrupInputTemplate);
}

TCustomMbSpace* TGjsjElement_GjLr::LookupFigure() const {
  if (!GetProject() || !IsLibraryReady()) return nullptr;
  return FindStirrupFigureSpace(GetProject(), Mbbh());
}

std::string TGjsjElement_GjLr::MissingTemplateText() const {
  return Format(t::kTemplateMissing, {t::kStirrupInputTemplate});
}

// ---- 自定义组件输入 and the template kinds

const ClassInfo& TGjsjElement_MbLr::StaticClassInfo() {
  static const ClassInfo info =
      ClassInfo::Of<TGjsjElement_MbLr, TCustomGjsjElement>("TGjsjElement_MbLr", ElementProperties(true));
  return info;
}

TGjsjElement_MbLr::TGjsjElement_MbLr(TRvPersistent* owner) : TCustomGjsjElement(owner) {}

std::string TGjsjElement_MbLr::GetDescription() const { return std::string(t::kKindCustom); }

// The template comes from the library by Mbbh, so changing Mbbh changes which script runs.
TCustomMbSpace* TGjsjElement_MbLr::LookupTemplate() const { return FindTemplateSpace(GetProject(), Mbbh()); }

// ---- 梁配筋

const ClassInfo& TGjsjElement_LiaPj::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TGjsjElement_LiaPj, TGjsjElement_MbLr>("TGjsjElement_LiaPj");
  return info;
}

TGjsjElement_LiaPj::TGjsjElement_LiaPj(TRvPersistent* owner) : TGjsjElement_MbLr(owner) {}

std::string TGjsjElement_LiaPj::GetDescription() const { return std::string(t::kKindBeamSpan); }

// Bypasses RunCalculation, so there is no own context, no change of current element and no
// parameter set-up. The node is ignored. The missing-template alarm goes to the record of the
// component being calculated, not to this element's record.
void TGjsjElement_LiaPj::Calculate(CalcNode*) {
  if (TCustomMbSpace* space = FindTemplate()) {
    RunTemplateScript(*space);
  } else {
    AlarmOfCalculated(MissingTemplateText());
  }
}

// ---- 箍筋配筋

const ClassInfo& TGjsjElement_GjPj::StaticClassInfo() {
  static const ClassInfo info =
      ClassInfo::Of<TGjsjElement_GjPj, TCustomGjsjElement>("TGjsjElement_GjPj", ElementProperties(false));
  return info;
}

TGjsjElement_GjPj::TGjsjElement_GjPj(TRvPersistent* owner) : TCustomGjsjElement(owner) {}

TGjsjElement_GjPj::~TGjsjElement_GjPj() = default;

std::string TGjsjElement_GjPj::GetDescription() const { return std::string(t::kKindStirrupLayout); }

std::string TGjsjElement_GjPj::MissingTemplateText() const {
  return Format(t::kTemplateMissing, {t::kStirrupLayoutTemplate});
}

// The copy is made only once, while private_ is empty and the library is loaded. If the clone is
// not a TCustomMbSpace, the unique_ptr destroys it. Otherwise ownership passes from clone to
// private_ through release and reset.
TCustomMbSpace* TGjsjElement_GjPj::FindTemplate() {
  if (!private_ && IsLibraryReady()) {
    if (TCustomMbSpace* builtIn = BuiltInSpace(t::kStirrupLayoutTemplate)) {
      std::unique_ptr<TDocItem> clone = builtIn->Clone();
      if (auto* space = dynamic_cast<TCustomMbSpace*>(clone.get())) {
        clone.release();
        private_.reset(space);
        private_->SetOwner(this);
        private_->NotifyChanged();
        // The base look-up is repeated once the copy is owned, so the values ApplyInput pushes
        // land on the new copy.
        TCustomGjsjElement::FindTemplate();
        ApplyInput();
      }
    }
  }
  return TCustomGjsjElement::FindTemplate();
}

void TGjsjElement_GjPj::Calculate(CalcNode*) {
  if (TCustomMbSpace* space = FindTemplate()) {
    // The node is ignored, and the script runs on the copy's host under the name of the built-in
    // template.
    RunCalcScript(space->Host(), t::kStirrupLayoutTemplate);
  } else {
    AlarmOfCalculated(MissingTemplateText());
  }
}

// Any std::exception from painting is swallowed. The copy is dropped and rebuilt, and it stays
// empty if the library is not loaded.
void TGjsjElement_GjPj::Paint(Canvas& canvas, TDocView& view, const LogicalRect& clip) {
  try {
    TCustomGjsjElement::Paint(canvas, view, clip);
  } catch (const std::exception&) {
    private_.reset();
    FindTemplate();
  }
}

}  // namespace vornak
