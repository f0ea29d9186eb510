// The help templates' window.
#include "app/dialogs/help_window.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/app_texts.h"
#include "drawing/ui/figure_image.h"
#include "library/figure_items/template_views.h"
#include "library/library_state.h"
#include "library/library_texts.h"
#include "library/tk_collections.h"
#include "library/tk_items.h"
#include "persist/object/user_prompt.h"
#include "uikit/qt_text.h"

namespace vornak {
namespace {

// The help templates are drawn for reading, larger than the figure tiles.
constexpr QSize kPageSize(1100, 780);

}  // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QDialog(parent), templates_(std::make_unique<TMbtCollect>()), list_(new QListWidget(this)),
      page_(new QLabel()) {
  setObjectName(QStringLiteral("helpWindow"));
  setWindowTitle(ToQ(app_texts::kHelpWindowCaption));
  try {
    LoadHelpTemplates(*templates_);
  } catch (const std::exception& e) {
    CurrentPrompt().ShowError(e.what());
  }
  auto* left = new QVBoxLayout();
  left->addWidget(new QLabel(ToQ(library_texts::kHelpCaption)));
  list_->setObjectName(QStringLiteral("helpList"));
  for (int i = 0; i < templates_->Count(); ++i) {
    auto* item = dynamic_cast<TCustomTxSpaceItem*>(templates_->Items(i));
    list_->addItem(item ? ToQ(item->Number()) : QString());
  }
  left->addWidget(list_);
  page_->setObjectName(QStringLiteral("helpPage"));
  auto* scroll = new QScrollArea();
  scroll->setWidget(page_);
  scroll->setWidgetResizable(true);
  auto* body = new QHBoxLayout();
  body->addLayout(left, 1);
  body->addWidget(scroll, 4);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body, 1);
  layout->addWidget(buttons);
  connect(list_, &QListWidget::currentRowChanged, this, &HelpWindow::ShowTemplate);
  if (list_->count() > 0) list_->setCurrentRow(0);
  resize(1000, 700);
}

HelpWindow::~HelpWindow() = default;

int HelpWindow::TemplateCount() const { return templates_->Count(); }

void HelpWindow::ShowTemplate(int row) {
  auto* item = row >= 0 && row < templates_->Count() ? dynamic_cast<TCustomTxSpaceItem*>(templates_->Items(row))
                                                      : nullptr;
  if (!item) {
    page_->clear();
    return;
  }
  TGjShowView view;
  page_->setPixmap(QPixmap::fromImage(RenderItemImage(item->TxSpace(), view, kPageSize)));
}

void HelpWindow::Show(QWidget* parent) {
  HelpWindow window(parent);
  if (window.TemplateCount() == 0) {
    CurrentPrompt().ShowMessage(std::string(app_texts::kNoHelpTemplates));
    return;
  }
  window.exec();
}

}  // namespace vornak
