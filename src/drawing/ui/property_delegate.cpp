// The inspector's value editors.
#include "drawing/ui/property_delegate.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

#include "drawing/inspector/inspector_session.h"
#include "drawing/ui/property_model.h"
#include "persist/object/graphic_objects.h"
#include "drawing/graphics_names.h"
#include "uikit/qt_text.h"

namespace vornak {
namespace {

// Each editor is a plain container, and its text field (a combo box or a line edit) and any dialog
// button are found again by these object names.
constexpr const char* kTextEditorName = "valueText";
constexpr const char* kDialogButtonName = "valueDialog";

// The text of the editor's field: a chosen entry's text (its identifier),
// else what was typed.
QString EditorText(QWidget* editor) {
  if (auto* combo = editor->findChild<QComboBox*>(kTextEditorName)) {
    // Items show a choice's caption and hold its identifier as data. If the current text equals an
    // item's text, that identifier is returned; otherwise the typed text is returned as it is.
    int at = combo->findText(combo->currentText());
    QVariant chosen = at >= 0 ? combo->itemData(at) : QVariant();
    return chosen.isValid() ? chosen.toString() : combo->currentText();
  }
  if (auto* line = editor->findChild<QLineEdit*>(kTextEditorName)) return line->text();
  return {};
}

QWidget* ChoiceField(const PropertyRow& row, QWidget* parent) {
  auto* combo = new QComboBox(parent);
  // A row limited to its choices gets a combo box that cannot be typed in; any other row allows
  // free text.
  combo->setEditable(!row.ChoicesOnly());
  combo->setInsertPolicy(QComboBox::NoInsert);
  for (const Choice& c : row.Choices()) combo->addItem(ToQ(c.caption), ToQ(c.text));
  return combo;
}

// The identifier of a colour the dialog gave, else "$00BBGGRR".
std::string ColorText(const QColor& c) {
  // Red goes into the low byte, green into the middle and blue into the high byte, so (255, 128,
  // 0) packs to 0x0080FF before ColorToString turns it into text.
  return ColorToString(static_cast<Color>(c.red() | (c.green() << 8) | (c.blue() << 16)));
}

// The dialog's font over a copy of the one before (its colour and
// character set stay).
void TakeFont(const QFont& qfont, TRvFont& font) {
  font.SetName(FromQ(qfont.family()));
  // A font the dialog gives in pixels has a point size of -1, so the old size stays.
  if (qfont.pointSize() > 0) font.SetSize(qfont.pointSize());
  uint8_t style = 0;
  if (qfont.bold()) style |= fsBold;
  if (qfont.italic()) style |= fsItalic;
  if (qfont.underline()) style |= fsUnderline;
  if (qfont.strikeOut()) style |= fsStrikeOut;
  font.SetStyle(style);
}

QFont QFontOf(const TRvFont& font) {
  QFont q(ToQ(font.Name()), font.Size());
  q.setBold(font.Style() & fsBold);
  q.setItalic(font.Style() & fsItalic);
  q.setUnderline(font.Style() & fsUnderline);
  q.setStrikeOut(font.Style() & fsStrikeOut);
  return q;
}

// Runs the font dialog on the first object's font; OK gives every selected
// object that font.
void EditFont(PropertyModel& model, const PropertyRow& row, QWidget* parent) {
  const PropertyTarget& first = row.Targets().front();
  // Only the first target's font seeds the dialog, and a property that yields no TRvFont opens
  // nothing.
  auto* font = dynamic_cast<TRvFont*>(first.info->GetObject(*first.object));
  if (!font) return;
  bool ok = false;
  QFont chosen = QFontDialog::getFont(&ok, QFontOf(*font), parent);
  if (!ok) return;
  TRvFont value;
  value.Assign(*font);
  TakeFont(chosen, value);
  // The font reaches the objects through the session directly, since setModelData skips font rows.
  model.Session().AssignObject(row, value);
}

}  // namespace

QWidget* PropertyDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
  const PropertyRow* row = PropertyModel::RowOf(index);
  auto* model = qobject_cast<PropertyModel*>(const_cast<QAbstractItemModel*>(index.model()));
  // Read-only and boolean rows get no editor widget here.
  if (!row || !model || row->IsReadOnly() || row->IsBoolean()) return nullptr;
  auto* editor = new QWidget(parent);
  editor->setAutoFillBackground(true);
  auto* layout = new QHBoxLayout(editor);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  QWidget* field = nullptr;
  if (row->IsFont()) {
    auto* line = new QLineEdit(editor);
    // A font row's field only shows the text; the font is changed through its button.
    line->setReadOnly(true);
    field = line;
  } else if (!row->Choices().empty()) {
    field = ChoiceField(*row, editor);
  } else {
    field = new QLineEdit(editor);
  }
  field->setObjectName(kTextEditorName);
  layout->addWidget(field, 1);
  // The focus proxy passes the view's focus on to the field inside the container.
  editor->setFocusProxy(field);
  if (row->IsFont() || row->EditStyle() == TEditStyle::ctTColor) {
    auto* button = new QToolButton(editor);
    button->setObjectName(kDialogButtonName);
    button->setText("...");
    layout->addWidget(button);
    bool font = row->IsFont();
    connect(button, &QToolButton::clicked, editor, [this, editor, model, row, font] {
      if (font) {
        EditFont(*model, *row, editor);
      } else {
        // The colour dialog starts from white, not from the row's colour. Cancelling gives an
        // invalid colour, which leaves the editor open.
        QColor chosen = QColorDialog::getColor(Qt::white, editor);
        if (!chosen.isValid()) return;
        auto* combo = editor->findChild<QComboBox*>(kTextEditorName);
        combo->setEditText(ToQ(ColorText(chosen)));
        // commitData makes the view call setModelData, which reads the colour's text back through
        // EditorText.
        emit const_cast<PropertyDelegate*>(this)->commitData(editor);
      }
      // Both kinds of button close the editor afterwards; for a font this happens whether or not
      // OK was pressed.
      emit const_cast<PropertyDelegate*>(this)->closeEditor(editor);
    });
  }
  return editor;
}

void PropertyDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  const PropertyRow* row = PropertyModel::RowOf(index);
  if (!row) return;
  QString text = ToQ(row->Text());
  if (auto* combo = editor->findChild<QComboBox*>(kTextEditorName)) {
    // The row's current text is looked up among the items' identifiers, case-insensitively through
    // MatchFixedString.
    int at = combo->findData(text, Qt::UserRole, Qt::MatchFixedString);
    combo->setCurrentIndex(at);
    // When the text is not found no item is selected, and an editable box shows the text itself.
    if (at < 0 && combo->isEditable()) combo->setEditText(text);
  } else if (auto* line = editor->findChild<QLineEdit*>(kTextEditorName)) {
    line->setText(text);
  }
}

void PropertyDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  const PropertyRow* row = PropertyModel::RowOf(index);
  if (!row || row->IsFont()) return;
  model->setData(index, EditorText(editor), Qt::EditRole);
}

void PropertyDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                            const QModelIndex&) const {
  // The editor covers exactly the cell it edits.
  editor->setGeometry(option.rect);
}

}  // namespace vornak
