// TRecordElement: the calculation element as the project sees it.  Every
// component record and every stirrup layout owns one; the calculation
// library (src/calc) defines the element kinds and installs, at start-up,
// the factory through which the project creates them.  The project never
// depends on the calculation: it knows elements only through this interface.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "drawing/doc_item.h"
#include "project/beam_layout.h"

namespace vornak {

class TRecordElement : public TDocItem {
  VORNAK_CLASS(TRecordElement)
 public:
  using TDocItem::TDocItem;

  // 模板编号: the key of the element's template or figure.
  virtual const std::string& Mbbh() const = 0;
  // Compared ignoring letter case; a change calls Changed.
  virtual void SetMbbh(const std::string& value) = 0;

  // The entered values start as the template's declared parameters.
  virtual void InitInput() = 0;
  // The entered values as comma text (no quoting).
  virtual std::string GetInputText() const = 0;
  // The entered values as lines name "=" value; none here.
  virtual std::vector<std::string> InputLines() const { return {}; }
  // Merges comma text into the entered values (names not entered are
  // ignored) and shows them on the template.
  virtual void SetInputText(const std::string& text) = 0;
  // Sets one entered value (ignored when the name is not entered).
  virtual void SetInputValue(const std::string& name, const std::string& value) = 0;
  // Replaces a whole word in every entered value.
  virtual void RenameInInput(const std::string& oldWord, const std::string& newWord) = 0;

  // Clears the stored results of the last calculation.
  virtual void ClearResults() = 0;
  // Whether stored results are held; none here.
  virtual bool HasResults() const { return false; }
  // Adds a span to a beam element: its template's entered values, then the
  // span's flags (ApplyBeamSpanFlags).  False for kinds without spans.
  virtual bool AddBeamSpan(const BeamSpanLayout& /*span*/) { return false; }
  // Makes the beam's spans those of a layout.  When the layout names the
  // spans as they are (waist-bar items aside), every span keeps its entered
  // values and the spans take the layout's flags; otherwise the spans are
  // made anew.  False for kinds without spans.
  virtual bool SetBeamSpans(const std::vector<BeamSpanLayout>& /*spans*/) { return false; }
  // A beam's spans as the layout names them, with their flags; none here.
  virtual std::vector<BeamSpanLayout> BeamSpans() const { return {}; }

 protected:
  // Tells the owning component record that the template or the entered
  // values changed (its results no longer hold); nothing without one.
  void InputChanged();
};

// What an element is made for: a component record of kind lx, the element
// of a stirrup layout of the project's layout library, or a beam's span.
enum class ElementRole : uint8_t { Record, StirrupLayout, BeamSpan };

// Makes a new element without owner.  The calculation library installs it at
// start-up (RegisterCalcClasses); never null once installed.
using RecordElementFactory = std::function<std::unique_ptr<TRecordElement>(ElementRole role, int32_t lx)>;
void SetRecordElementFactory(RecordElementFactory factory);

// A new element from the installed factory.  Throws Error when none is
// installed (the program did not register the calculation classes).
std::unique_ptr<TRecordElement> CreateRecordElement(ElementRole role, int32_t lx = 0);

}  // namespace vornak
