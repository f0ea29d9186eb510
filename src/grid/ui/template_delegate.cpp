// The 图库编号 cells' editor with its "…" button.
#include "grid/ui/template_delegate.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>

#include "uikit/qt_text.h"

namespace vornak {
namespace {

// Rows of these two kinds have no figure to choose, so ChoosesTemplate refuses exactly them.
constexpr int32_t kBeamKind = 3;
constexpr int32_t kSlabKind = 12;

}  // namespace

// Every other kind chooses a template, including 0, the kind createEditor assumes when no kind
// function was given.
bool ChoosesTemplate(int32_t kind) { return kind != kBeamKind && kind != kSlabKind; }

TemplateDelegate::TemplateDelegate(TemplateChooser chooser, RowKind kindOf, QObject* parent)
    : QStyledItemDelegate(parent), chooser_(std::move(chooser)), kindOf_(std::move(kindOf)) {}

QWidget* TemplateDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex& index) const {
  auto* editor = new QWidget(parent);
  editor->setAutoFillBackground(true);
  auto* line = new QLineEdit(editor);
  line->setObjectName(QStringLiteral("templateNumber"));
  line->setFrame(false);
  auto* button = new QToolButton(editor);
  button->setObjectName(QStringLiteral("chooseTemplate"));
  button->setText(QStringLiteral("…"));
  // With no kind function, kind 0 passes ChoosesTemplate, so only whether a chooser exists decides
  // the button.
  const int32_t kind = kindOf_ ? kindOf_(index.row()) : 0;
  button->setEnabled(chooser_ && ChoosesTemplate(kind));
  auto* layout = new QHBoxLayout(editor);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(line, 1);
  layout->addWidget(button);
  // Focus passes to the line, so keys typed into the cell go into the number and not the
  // container.
  editor->setFocusProxy(line);
  // The chosen number goes into the cell at once, as if typed and left.
  connect(button, &QToolButton::clicked, editor, [this, editor, line, kind] {
    QPointer<QWidget> alive(editor);  // the view may close the editor while the chooser is open
    std::optional<std::string> chosen = chooser_(kind, FromQ(line->text()), editor);
    // On cancel, or once the view has destroyed the editor, the cell is left untouched; line is
    // the editor's child, so alive guards it too.
    if (!chosen || !alive) return;
    line->setText(ToQ(*chosen));
    // commitData and closeEditor are the delegate's signals, so constness is cast away to emit
    // them from this const method.
    auto* self = const_cast<TemplateDelegate*>(this);
    emit self->commitData(editor);
    emit self->closeEditor(editor);
  });
  return editor;
}

void TemplateDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  // findChild returns the number line, the editor's only QLineEdit.
  if (auto* line = editor->findChild<QLineEdit*>()) line->setText(index.data(Qt::EditRole).toString());
}

void TemplateDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  if (auto* line = editor->findChild<QLineEdit*>()) model->setData(index, line->text(), Qt::EditRole);
}

void TemplateDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                            const QModelIndex&) const {
  editor->setGeometry(option.rect);
}

}  // namespace vornak
