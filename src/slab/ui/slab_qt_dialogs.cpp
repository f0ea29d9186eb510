// The slab editor's Qt dialogs: a form of labelled fields with OK and
// Cancel each.
#include "slab/ui/slab_qt_dialogs.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "drawing/paper_table.h"
#include "persist/text/format_float.h"
#include "persist/text/number_parse.h"
#include "slab/slab_texts.h"
#include "uikit/qt_text.h"

namespace vornak {
namespace {

// A dialog with a form and OK / Cancel.
class FormDialog : public QDialog {
 public:
  // The form has no parent at first. addLayout makes it a child of the dialog's layout, which then
  // owns it.
  FormDialog(QWidget* parent, const char* title) : QDialog(parent), form_(new QFormLayout) {
    setWindowTitle(ToQ(title));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
  }
  QFormLayout& Form() { return *form_; }
  QLineEdit* Line(const char* label, const std::string& value, const char* name) {
    // The field is named after the value it edits, so it can be found by object name.
    auto* edit = new QLineEdit(ToQ(value), this);
    edit->setObjectName(QString::fromLatin1(name));
    form_->addRow(ToQ(label), edit);
    return edit;
  }
  // An editable choice offering the texts.
  QComboBox* Choice(const char* label, const std::vector<std::string>& texts, const std::string& value,
                    const char* name) {
    auto* box = new QComboBox(this);
    box->setObjectName(QString::fromLatin1(name));
    // The box is editable, so a value not among the texts can still be typed in and is kept.
    box->setEditable(true);
    for (const std::string& text : texts) box->addItem(ToQ(text));
    // The edit text is set after the items are added, so the box shows the value instead of the
    // first item.
    box->setEditText(ToQ(value));
    form_->addRow(ToQ(label), box);
    return box;
  }

 private:
  QFormLayout* form_;
};

std::string Text(const QLineEdit* edit) { return FromQ(edit->text()); }
std::string Text(const QComboBox* box) { return FromQ(box->currentText()); }

// A number typed into a field, or the value it had.
Extended Number(const QLineEdit* edit, Extended previous) {
  // Input that does not parse keeps the previous value. For example, "abc" typed over 12.5 leaves
  // 12.5.
  return ParseExtended(Text(edit)).value_or(previous);
}

// For example, 2.5 shows as "2.5", 3 as "3" and 1.234 as "1.23".
std::string Shown(Extended v) { return FormatFloat("0.##", v); }

}  // namespace

bool QtSlabDialogs::EditNegativeBar(NegativeBarValues& v) {
  FormDialog dialog(parent_, slab_texts::kNegativeBarDialog);
  QComboBox* slab = dialog.Choice("板编号", v.slabCaptions, v.BBh, "BBh");
  QComboBox* bars = dialog.Choice("负筋数据", v.barData, v.FjGhZj, "FjGhZj");
  QComboBox* distribution = dialog.Choice("分布筋数据", v.barData, v.FbjGhZj, "FbjGhZj");
  QLineEdit* length = dialog.Line(slab_texts::kNegativeLength, v.GLength, "GLength");
  QLineEdit* left = dialog.Line(slab_texts::kLeftBend, v.WzZ, "WzZ");
  QLineEdit* right = dialog.Line(slab_texts::kRightBend, v.WzY, "WzY");
  QLineEdit* caption = dialog.Line("钢筋说明", v.Caption, "Caption");
  // The fields are copied back only on OK. Cancel leaves v as it was.
  if (dialog.exec() != QDialog::Accepted) return false;
  v.BBh = Text(slab);
  v.FjGhZj = Text(bars);
  v.FbjGhZj = Text(distribution);
  // The length and bend fields stay text, with no parsing here.
  v.GLength = Text(length);
  v.WzZ = Text(left);
  v.WzY = Text(right);
  v.Caption = Text(caption);
  return true;
}

bool QtSlabDialogs::EditSlabBar(SlabBarValues& v) {
  FormDialog dialog(parent_, slab_texts::kSlabBarDialog);
  QComboBox* slab = dialog.Choice("板编号", v.slabCaptions, v.BBh, "BBh");
  QComboBox* bars = dialog.Choice("钢筋数据", v.barData, v.GhZj, "GhZj");
  auto* form = new QComboBox(&dialog);
  form->setObjectName(QStringLiteral("DPjLx"));
  form->addItems({ToQ(slab_texts::kEqualSpacingText), ToQ(slab_texts::kEqualAngleText)});
  // Any stored value other than 1 selects the first entry. The value written back is the chosen
  // index, 0 or 1.
  form->setCurrentIndex(v.DPjLx == 1 ? 1 : 0);
  dialog.Form().addRow(QStringLiteral("分布形式"), form);
  QLineEdit* caption = dialog.Line("钢筋说明", v.Caption, "Caption");
  if (dialog.exec() != QDialog::Accepted) return false;
  v.BBh = Text(slab);
  v.GhZj = Text(bars);
  v.DPjLx = form->currentIndex();
  v.Caption = Text(caption);
  return true;
}

bool QtSlabDialogs::EditRectSlab(RectSlabValues& v) {
  FormDialog dialog(parent_, slab_texts::kSlabBarDialog);
  QLineEdit* caption = dialog.Line("板编号", v.Caption, "Caption");
  // The thickness is shown with at most two decimals, and bad input on OK keeps the old thickness.
  QLineEdit* thick = dialog.Line(slab_texts::kSlabThickness, Shown(v.BThick), "BThick");
  QComboBox* distribution = dialog.Choice("分布筋数据", v.barData, v.FbjGhZj, "FbjGhZj");
  struct Direction {
    QComboBox *negative, *top, *bottom;
    QLineEdit* length;
  };
  // Each call adds four rows for one axis, with the axis letter appended to every label and name.
  // For the X axis the negative-bar field is named "FjGhZjX".
  auto direction = [&](const char* axis, const SlabDirectionBars& d) {
    const std::string a = axis;
    Direction fields;
    fields.negative = dialog.Choice(("负筋数据" + a).c_str(), v.barData, d.FjGhZj, ("FjGhZj" + a).c_str());
    fields.length = dialog.Line(("负筋长度" + a).c_str(), Shown(d.FjLength), ("FjLength" + a).c_str());
    fields.top = dialog.Choice(("面筋数据" + a).c_str(), v.barData, d.MjGhZj, ("MjGhZj" + a).c_str());
    fields.bottom = dialog.Choice(("底筋数据" + a).c_str(), v.barData, d.DjGhZj, ("DjGhZj" + a).c_str());
    return fields;
  };
  const Direction x = direction("X", v.X);
  const Direction y = direction("Y", v.Y);
  if (dialog.exec() != QDialog::Accepted) return false;
  v.Caption = Text(caption);
  v.BThick = Number(thick, v.BThick);
  v.FbjGhZj = Text(distribution);
  // The numeric length goes through Number like the thickness, so bad input keeps the old length.
  auto store = [](const Direction& f, SlabDirectionBars& d) {
    d.FjGhZj = Text(f.negative);
    d.FjLength = Number(f.length, d.FjLength);
    d.MjGhZj = Text(f.top);
    d.DjGhZj = Text(f.bottom);
  };
  store(x, v.X);
  store(y, v.Y);
  return true;
}

bool EditSheetValues(QWidget* parent, SlabSheetValues& v) {
  FormDialog dialog(parent, slab_texts::kSheetDialogTitle);
  QLineEdit* width = dialog.Line(slab_texts::kSheetWidthLabel, v.width, "TXWidth");
  QLineEdit* height = dialog.Line(slab_texts::kSheetHeightLabel, v.height, "TXHeight");
  QLineEdit* scale = dialog.Line(slab_texts::kSheetScaleLabel, v.scale, "Scale");
  auto* paper = new QComboBox(&dialog);
  paper->setObjectName(QStringLiteral("Paper"));
  // The list holds every paper kind below the count that FindPaperKind knows, in kind order.
  // Unknown numbers are skipped.
  for (uint8_t kind = 0; kind < kPaperKindCount; ++kind) {
    if (std::optional<PaperKindInfo> info = FindPaperKind(kind)) paper->addItem(ToQ(info->name));
  }
  // The box is not editable, so a stored paper name missing from the list leaves the first entry
  // selected.
  paper->setCurrentText(ToQ(v.paper));
  dialog.Form().addRow(ToQ(slab_texts::kSheetPaperLabel), paper);
  auto* orientation = new QComboBox(&dialog);
  orientation->setObjectName(QStringLiteral("Orientation"));
  orientation->addItems({ToQ(slab_texts::kPortrait), ToQ(slab_texts::kLandscape)});
  // The same clamp as the slab bar form: only 1 selects the second entry.
  orientation->setCurrentIndex(v.orientation == 1 ? 1 : 0);
  dialog.Form().addRow(ToQ(slab_texts::kSheetOrientationLabel), orientation);
  QLineEdit* printWidth = dialog.Line(slab_texts::kPrintWidthLabel, v.printWidth, "PageWidth");
  QLineEdit* printHeight = dialog.Line(slab_texts::kPrintHeightLabel, v.printHeight, "PageHeight");
  // The print area belongs to the user-sized paper only.
  auto userPaper = [paper] { return paper->currentText() == ToQ(FindPaperKind(kUserPaperKind)->name); };
  auto showArea = [&] {
    const bool shown = userPaper();
    dialog.Form().setRowVisible(printWidth, shown);
    dialog.Form().setRowVisible(printHeight, shown);
  };
  // The print area rows follow every change of paper. The call below sets their visibility for the
  // starting choice.
  QObject::connect(paper, &QComboBox::currentTextChanged, &dialog, showArea);
  showArea();
  if (dialog.exec() != QDialog::Accepted) return false;
  v.width = Text(width);
  v.height = Text(height);
  v.scale = Text(scale);
  v.paper = FromQ(paper->currentText());
  v.orientation = static_cast<uint8_t>(orientation->currentIndex() == 1 ? 1 : 0);
  // Whether the area applies is taken from the final paper choice. Both print fields are read even
  // when their rows are hidden.
  v.printAreaShown = userPaper();
  v.printWidth = Text(printWidth);
  v.printHeight = Text(printHeight);
  return true;
}

std::optional<std::pair<Extended, Extended>> AskFactorReplacement(QWidget* parent, const char* title) {
  FormDialog dialog(parent, title);
  QLineEdit* from = dialog.Line(slab_texts::kOldValueLabel, "0", "OldValue");
  QLineEdit* to = dialog.Line(slab_texts::kNewValueLabel, "0", "NewValue");
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // Both fields start at "0", and input that does not parse gives 0.
  return std::make_pair(Number(from, 0), Number(to, 0));
}

}  // namespace vornak
