// The slab editor's dialogs in Qt: the bar and rectangular-slab dialogs the
// drawing tools ask through SlabDialogs, the sheet dialog "定义当前图纸" and
// the factor replacement dialog.
#pragma once

#include <QWidget>
#include <optional>
#include <utility>

#include "slab/slab_dialogs.h"
#include "slab/slab_editor_model.h"

namespace vornak {

class QtSlabDialogs : public SlabDialogs {
 public:
  explicit QtSlabDialogs(QWidget* parent) : parent_(parent) {}
  bool EditNegativeBar(NegativeBarValues& values) override;
  bool EditSlabBar(SlabBarValues& values) override;
  bool EditRectSlab(RectSlabValues& values) override;

 private:
  QWidget* parent_;  // not owned
};

// "定义当前图纸": edits the values in place; true for OK.
bool EditSheetValues(QWidget* parent, SlabSheetValues& values);

// "替换分布系数" / "替换长度系数": the old and new value (a field that is
// no number keeps its preset 0); nothing on Cancel.
std::optional<std::pair<Extended, Extended>> AskFactorReplacement(QWidget* parent, const char* title);

}  // namespace vornak
