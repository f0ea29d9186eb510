// The figure chooser of one kind.
#include "app/dialogs/template_chooser_dialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialogs/template_tiles.h"
#include "drawing/data_list.h"
#include "drawing/ui/tile_view.h"
#include "project/gj_project.h"
#include "shell/shell_texts.h"
#include "uikit/qt_text.h"

namespace vornak {
namespace {

// The tiles' size: that of "定义数据项参数" at its start.
constexpr QSize kTileSize(300, 250);

}  // namespace

TemplateChooserDialog::TemplateChooserDialog(const TGjCustomProject& project, int32_t kind, const std::string& current,
                                             QWidget* parent)
    : QDialog(parent), library_(std::make_unique<TDataList>()), tiles_(new TileView(this)) {
  setWindowTitle(ToQ(shell_texts::kChooseFigure));
  setObjectName(QStringLiteral("TemplateChooser"));
  project.CollectLibrary(*library_, kind, current);
  tiles_->setObjectName(QStringLiteral("figureTiles"));
  FillTemplateTiles(*tiles_, *library_);
  RenderTemplateTiles(*tiles_, *library_, kTileSize);
  tiles_->SelectKey(ToQ(current));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(tiles_, &TileView::tileActivated, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tiles_, 1);
  layout->addWidget(buttons);
  resize(980, 600);
}

TemplateChooserDialog::~TemplateChooserDialog() = default;

std::optional<std::string> TemplateChooserDialog::Chosen() const {
  const QString key = tiles_->CurrentKey();
  if (key.isEmpty()) return std::nullopt;
  return FromQ(key);
}

std::optional<std::string> TemplateChooserDialog::Choose(const TGjCustomProject& project, int32_t kind,
                                                         const std::string& current, QWidget* parent) {
  TemplateChooserDialog dialog(project, kind, current, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Chosen();
}

}  // namespace vornak
