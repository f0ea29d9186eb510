// The stirrup figure and stirrup layout selectors.
#include "library/figure_items/select_edits.h"

#include "library/figure_items/chosen_figure.h"
#include "library/library_lookup.h"
#include "library/library_state.h"
#include "library/selection_source.h"

namespace vornak {
namespace {

constexpr int32_t kBlue = 0xFF0000;   // 0xBBGGRR
constexpr int32_t kGreen = 0x008000;  // 0xBBGGRR

constexpr int kStirrupFigures = 1;  // the library kind of stirrup figures

// Shared by both selectors, so TPjSelectEdit publishes the same properties as its base; the stored
// defaults of centred and transparent match what the constructor sets.
std::vector<PropertyInfo> SelectProperties() {
  using B = TCustomGjInput;
  // Centred and transparent unless stored otherwise.
  return {B::AlignmentProperty(TAlignment::taCenter),
          TCustomFigure::CaptionProperty(),
          B::TextProperty(),
          B::FontProperty(),
          TCustomFigure::PenProperty(),
          TCustomFigure::BrushProperty(),
          B::TransparentProperty(true),
          B::FrameProperty(),
          B::YdProperty(),
          B::WidthProperty(),
          B::HeightProperty()};
}

}  // namespace

// ---- stirrup figure selector

const ClassInfo& TGjSelectEdit::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TGjSelectEdit, TCustomGjInput>("TGjSelectEdit", SelectProperties());
  return info;
}

// Delegates to the sized constructor with 200 x 200.
TGjSelectEdit::TGjSelectEdit(TRvPersistent* owner) : TGjSelectEdit(owner, 200, 200) {}

TGjSelectEdit::TGjSelectEdit(TRvPersistent* owner, Extended width, Extended height) : TCustomGjInput(owner) {
  // The defaults are set under the lock.
  LockScope quiet(*this);
  SetEditStyle(TEditStyle::ctCallListEditor);
  SetAlignment(TAlignment::taCenter);
  SetTransparent(true);
  PPen().SetColor(kGreen);
  Font().SetColor(kBlue);
  SetTXWidth(width);
  SetTXHeight(height);
}

std::vector<std::string> TGjSelectEdit::OfferedNumbers() const {
  std::vector<std::string> numbers;
  // Without an installed selection source the list stays empty.
  const SelectionSource* source = CurrentSelectionSource();
  if (!source) return numbers;
  LibraryChoice choice = BuildLibraryChoice(kStirrupFigures, source->ProjectLibrary(), source->SystemLibrary());
  // Numbers are taken in the order BuildLibraryChoice gives its items.
  for (const TCustomTxSpaceItem* item : choice.items) numbers.push_back(item->Number());
  return numbers;
}

TDocItem* TGjSelectEdit::ChosenFigure() const {
  const SelectionSource* source = CurrentSelectionSource();
  // An empty Text returns null without a lookup.
  if (!source || Text().empty()) return nullptr;
  return LibraryLookup(source->ProjectLibrary(), source->SystemLibrary()).StirrupFigureSpace(Text());
}

void TGjSelectEdit::RefreshItems() {
  std::vector<std::string> numbers = OfferedNumbers();
  // Nothing is written when both lists already equal the numbers, so repeated refreshes leave them
  // untouched.
  if (numbers == Items().Lines() && numbers == ItemValues().Lines()) return;
  // ItemValues gets a copy before the numbers are moved into Items.
  ItemValues().SetLines(numbers);
  Items().SetLines(std::move(numbers));
}

void TGjSelectEdit::SetText(const std::string& text) {
  // Decided from the old Text and Caption, before the value is set.
  const bool refresh = text != Caption() && text != Text();
  // A selector's value is the number it shows, and only Text is stored: a
  // read must not leave it without its value.
  TCustomGjInput::SetInputValue(text);
  if (refresh) RefreshItems();
}

void TGjSelectEdit::SetInputValue(const std::string& value) {
  // Compared with the old value, before the base setter replaces it.
  const bool changed = value != InputValue();
  TCustomGjInput::SetInputValue(value);
  if (changed) RefreshItems();
}

void TGjSelectEdit::NotifyChanged() {
  // The items are refreshed before the base's notification runs.
  RefreshItems();
  TCustomGjInput::NotifyChanged();
}

void TGjSelectEdit::DrawUnderText(PaintRecord& record, const LogicalRect& box) {
  // With the captions purpose nothing is drawn under the text.
  if (record.purpose == PaintPurpose::Captions) return;
  TDocItem* chosen = ChosenFigure();
  if (!chosen) return;
  // Margin is in model units and converted here: 3 on every side for the figure selector, 0 for
  // the layout selector.
  const int32_t margin = LogicalLength(Margin());
  const LogicalRect inner{box.left + margin, box.top + margin, box.right - margin, box.bottom - margin};
  PaintChosenFigure(record, *chosen, *this, inner);
}

// ---- stirrup layout selector

const ClassInfo& TPjSelectEdit::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TPjSelectEdit, TGjSelectEdit>("TPjSelectEdit", SelectProperties());
  return info;
}

// The layout selector starts at 250 x 220 with everything else as the figure selector.
TPjSelectEdit::TPjSelectEdit(TRvPersistent* owner) : TGjSelectEdit(owner, 250, 220) {}

std::vector<std::string> TPjSelectEdit::OfferedNumbers() const {
  const SelectionSource* source = CurrentSelectionSource();
  // The layout numbers come straight from the source, not from a library kind.
  return source ? source->LayoutNumbers() : std::vector<std::string>{};
}

TDocItem* TPjSelectEdit::ChosenFigure() const {
  const SelectionSource* source = CurrentSelectionSource();
  if (!source || Text().empty()) return nullptr;
  // The layout is looked up by Text each time; nothing is cached.
  return source->FindLayout(Text());
}

}  // namespace vornak
