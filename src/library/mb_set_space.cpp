// Set templates and their cell layout.
#include "library/mb_set_space.h"

#include <algorithm>

#include "library/library_texts.h"

namespace vornak {

SetLayout LayoutSetCells(int entryCount) {
  const int count = std::max(entryCount, 0);
  SetLayout layout;
  layout.columns = std::clamp(count, 1, kSetColumns);
  layout.rows = std::max(1, (count + kSetColumns - 1) / kSetColumns);
  layout.width = kSetCellWidth * layout.columns + 2 * kSetMargin;
  layout.height = kSetCellHeight * layout.rows + 2 * kSetMargin;
  for (int i = 0; i < count; ++i) {
    const Extended left = kSetMargin + kSetCellWidth * (i % kSetColumns);
    const Extended top = layout.height - kSetMargin - kSetCellHeight * (i / kSetColumns);
    layout.cells.push_back({left, top - kSetCellHeight, left + kSetCellWidth, top});
  }
  return layout;
}

const ClassInfo& TCustomMbSetSpace::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TCustomMbSetSpace, TCustomMbSpace>("TCustomMbSetSpace");
  return info;
}

TCustomMbSetSpace::TCustomMbSetSpace(TRvPersistent* owner) : TCustomMbSpace(owner) { ApplySheet(DefaultSheet()); }

TCustomMbSetSpace::TCustomMbSetSpace(TRvPersistent* owner, std::vector<std::string> text)
    : TCustomMbSpace(owner, std::move(text)) {
  ApplySheet(DefaultSheet());
}

SpaceSheet TCustomMbSetSpace::DefaultSheet() const {
  SpaceSheet sheet;
  sheet.TXWidth = 550;
  sheet.TXHeight = 400;
  return sheet;
}

const ClassInfo& TMbLiaSpace::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TMbLiaSpace, TCustomMbSetSpace>("TMbLiaSpace");
  return info;
}

TMbLiaSpace::TMbLiaSpace(TRvPersistent* owner)
    : TCustomMbSetSpace(owner, {std::string(library_texts::kParamSection), "",
                                std::string(library_texts::kCalcSection),
                                std::string(library_texts::kCalcBeamSet),
                                std::string(library_texts::kEndLine)}) {}

}  // namespace vornak
