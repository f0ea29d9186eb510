// Set templates and their cell layout.
#include "library/mb_set_space.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "drawing/data_list.h"
#include "drawing/doc_view.h"
#include "library/library_texts.h"

namespace vornak {
namespace {

SetManagerOpener& Opener() {
  static SetManagerOpener opener;
  return opener;
}

}  // namespace

void SetSetManagerOpener(SetManagerOpener opener) { Opener() = std::move(opener); }

CellFit FitIntoCell(const LogicalRect& entry, const LogicalRect& cell) {
  const LogicalRect e = entry.Normalized(), c = cell.Normalized();
  CellFit fit;
  fit.entryCentreX = (static_cast<Extended>(e.left) + e.right) / 2;
  fit.entryCentreY = (static_cast<Extended>(e.top) + e.bottom) / 2;
  fit.cellCentreX = (static_cast<Extended>(c.left) + c.right) / 2;
  fit.cellCentreY = (static_cast<Extended>(c.top) + c.bottom) / 2;
  if (e.Width() <= 0 || e.bottom - e.top <= 0) return fit;
  fit.scale = std::min(static_cast<Extended>(c.Width()) / e.Width(),
                       static_cast<Extended>(c.bottom - c.top) / (e.bottom - e.top));
  return fit;
}

// device = (L - wo) * ve / we + vo; drawing p at c + s * (p - e) is the same
// mapping with wo' = e - (c - wo) / s and ve' = s * ve on each axis.
ViewMapping CellMapping(const ViewMapping& mapping, const CellFit& fit) {
  ViewMapping m = mapping;
  m.windowOriginX = fit.entryCentreX - (fit.cellCentreX - mapping.windowOriginX) / fit.scale;
  m.windowOriginY = fit.entryCentreY - (fit.cellCentreY - mapping.windowOriginY) / fit.scale;
  m.viewportExtentX = mapping.viewportExtentX * fit.scale;
  m.viewportExtentY = mapping.viewportExtentY * fit.scale;
  return m;
}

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

void TCustomMbSetSpace::SetCollection(TDataList* list) {
  collection_ = list;
  RefreshCells();
}

void TCustomMbSetSpace::RefreshCells() {
  const SetLayout layout = LayoutSetCells(collection_ ? collection_->Count() : 0);
  SpaceSheet sheet = DefaultSheet();
  sheet.TXWidth = layout.width;
  sheet.TXHeight = layout.height;
  ApplySheet(sheet);
}

std::vector<LogicalRect> TCustomMbSetSpace::CellRects() const {
  std::vector<LogicalRect> rects;
  if (!collection_) return rects;
  // The layout counts from the sheet's lower-left corner, the children's
  // coordinates from the origin (Absx, Absy) above it.
  for (const SetCellRect& cell : LayoutSetCells(collection_->Count()).cells) {
    const LogicalPoint low = ToLogical(ChildToParent({cell.left - Absx(), cell.bottom - Absy()}));
    const LogicalPoint high = ToLogical(ChildToParent({cell.right - Absx(), cell.top - Absy()}));
    rects.push_back(LogicalRect{low.x, low.y, high.x, high.y}.Normalized());
  }
  return rects;
}

void TCustomMbSetSpace::Draw(PaintRecord& record) {
  TCustomMbSpace::Draw(record);
  const std::vector<LogicalRect> cells = CellRects();
  for (size_t i = 0; i < cells.size(); ++i) {
    if (auto* entry = dynamic_cast<TDocItem*>(collection_->Items(static_cast<int>(i)))) {
      DrawCell(record, *entry, cells[i]);
    }
  }
}

void TCustomMbSetSpace::DrawCell(PaintRecord& record, TDocItem& entry, const LogicalRect& cell) {
  Canvas& canvas = record.canvas;
  entry.UpdateBounds();
  const CellFit fit = FitIntoCell(entry.Bounds(), cell);
  if (fit.scale <= 0) return;
  CanvasStateSaver saver(canvas);
  if (fit.scale < kMinCellScale) {
    canvas.SetPen({kSmallEntryColor});
    canvas.SetBrush({kSmallEntryColor, BrushStyle::Solid});
    canvas.Ellipse(cell);
    return;
  }
  // A clip holds logical units of the old mapping: it would cut the cell
  // wrongly under the new one.
  canvas.SetClipRect(std::nullopt);
  canvas.SetMapping(CellMapping(canvas.State().mapping, fit));
  try {
    entry.Paint(canvas, record.view, {});
  } catch (const std::exception&) {
    // The entry's own fault: its cell stays empty, the others paint.
  }
}

void TCustomMbSetSpace::Activated(TDocView* view, LogicalPoint p) {
  if (collection_ && Opener()) {
    Opener()(*collection_);
    RefreshCells();
    NotifyChanged();
  }
  TCustomMbSpace::Activated(view, p);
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
