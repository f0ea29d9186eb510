// The table input's grid commands: its pop-up menu, paste and copy, add and
// delete, files, saved layouts, print preview, "限定类型" and the schemes.
// Each first writes the editor still open, so that the command sees what
// was typed.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTableView>
#include <QVBoxLayout>

#include "grid/grid_layouts.h"
#include "grid/grid_plan.h"
#include "grid/grid_schemes.h"
#include "grid/grid_texts.h"
#include "grid/plan_apply.h"
#include "grid/record_adapter.h"
#include "grid/table_input_session.h"
#include "grid/ui/export_format_dialog.h"
#include "grid/ui/grid_print.h"
#include "grid/ui/grid_table_model.h"
#include "grid/ui/table_input_dialog.h"
#include "library/grid_definitions.h"
#include "library/library_state.h"
#include "persist/containers/ini_file.h"
#include "persist/object/user_prompt.h"
#include "persist/text/errors.h"
#include "persist/text/format.h"
#include "persist/text/persist_texts.h"
#include "shell/record_figure_doc.h"
#include "uikit/qt_text.h"

namespace vornak {
namespace {

namespace t = grid_texts;

// The object name identifies the action whatever its caption says.
QAction* AddCommand(QMenu& menu, const char* name, std::string_view caption) {
  QAction* action = menu.addAction(ToQ(caption));
  action->setObjectName(QString::fromLatin1(name));
  return action;
}

}  // namespace

QMenu* TableInputDialog::BuildMenu() {
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("gridMenu"));
  connect(AddCommand(*menu, "pI_Add", t::kAdd), &QAction::triggered, this, &TableInputDialog::AddRow);
  QAction* remove = AddCommand(*menu, "pI_Del", t::kDelete);
  connect(remove, &QAction::triggered, this, &TableInputDialog::DeleteOrClear);
  QAction* copy = AddCommand(*menu, "pI_Copy", t::kCopy);
  // A selection that is no rectangle gives an empty text, which still replaces the clipboard's
  // text.
  connect(copy, &QAction::triggered, this, [this] { QApplication::clipboard()->setText(CopiedText()); });
  QAction* cut = AddCommand(*menu, "pI_Cut", t::kCut);
  connect(cut, &QAction::triggered, this, &TableInputDialog::Cut);
  connect(AddCommand(*menu, "pI_Paste", t::kPaste), &QAction::triggered, this,
          [this] { Paste(QApplication::clipboard()->text()); });
  menu->addSeparator();
  QAction* fill = AddCommand(*menu, "pI_Fill", t::kFill);
  connect(fill, &QAction::triggered, this, &TableInputDialog::Fill);
  connect(AddCommand(*menu, "pI_Font", t::kFont), &QAction::triggered, this, [this] {
    bool ok = false;
    // The dialog starts from the grid's font; when it is cancelled ok stays false and nothing
    // changes.
    const QFont font = QFontDialog::getFont(&ok, view_->font(), this, ToQ(t::kFont));
    if (ok) SetGridFont(font);
  });
  connect(AddCommand(*menu, "pI_FitCol", t::kFitColumns), &QAction::triggered, this, &TableInputDialog::FitColumns);
  connect(AddCommand(*menu, "pI_FitRow", t::kFitRows), &QAction::triggered, this, &TableInputDialog::FitRows);
  connect(AddCommand(*menu, "pI_ColShow", t::kChooseColumns), &QAction::triggered, this,
          &TableInputDialog::ChooseColumns);
  connect(AddCommand(*menu, "pI_SaveShow", t::kSaveLayout), &QAction::triggered, this,
          &TableInputDialog::SaveLayoutAs);
  QAction* load = AddCommand(*menu, "pI_ShowSave", t::kLoadLayout);
  connect(load, &QAction::triggered, this, &TableInputDialog::LoadLayoutChosen);
  connect(AddCommand(*menu, "pI_ExportFormat", t::kExportFormat), &QAction::triggered, this, [this] {
    // The dialog works on a copy: format_ changes only on OK, and OK has already refused an empty
    // special separator.
    ExportFormatDialog dialog(format_, this);
    if (dialog.exec() == QDialog::Accepted) format_ = dialog.Format();
  });
  connect(AddCommand(*menu, "pI_Export", t::kExport), &QAction::triggered, this, [this] {
    QFileDialog dialog(this, ToQ(t::kExportCaption), QString(), ToQ(t::kFileFilter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The file dialog's own overwrite question is off because ExportFile asks before writing,
    // naming the file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);  // asked in the system's words
    // A name typed without an extension gets the "Txt" suffix.
    dialog.setDefaultSuffix(QStringLiteral("Txt"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const std::filesystem::path path(FromQ(dialog.selectedFiles().front()));
    // The file kind is derived from the chosen path alone.
    ExportFile(path, GridFileKindOf(path));
  });
  connect(AddCommand(*menu, "pI_Import", t::kImport), &QAction::triggered, this, [this] {
    // An empty name means the dialog was cancelled.
    const QString name = QFileDialog::getOpenFileName(this, ToQ(t::kImportCaption), QString(), ToQ(t::kFileFilter));
    if (name.isEmpty()) return;
    const std::filesystem::path path(FromQ(name));
    ImportFile(path, GridFileKindOf(path));
  });
  connect(AddCommand(*menu, "pI_Preview", t::kPrintPreview), &QAction::triggered, this,
          &TableInputDialog::ShowPrintPreview);
  // Before it opens: "复制" needs a selection, "删除" clears a block or
  // columns, "取出显示字段" needs the layout file.
  connect(menu, &QMenu::aboutToShow, this, [this, remove, copy, cut, fill, load] {
    // Checked anew at each opening, since the selection and the layout file change between
    // openings.
    const std::optional<GridSelection> selection = Selection();
    const SelectionKind kind = selection ? selection->kind : SelectionKind::None;
    // A selection that is no rectangle counts as None here, so copy and cut are hidden for it too.
    copy->setVisible(kind != SelectionKind::None);
    cut->setVisible(kind != SelectionKind::None);
    fill->setVisible(kind == SelectionKind::Block || kind == SelectionKind::Columns);
    // One action both clears and deletes; DeleteOrClear chooses by the same selection kind that
    // sets this caption.
    remove->setText(ToQ(kind == SelectionKind::Block || kind == SelectionKind::Columns ? t::kClear : t::kDelete));
    // Loading is offered only while a layout file can be found.
    load->setVisible(FindLayoutFile().has_value());
  });
  return menu;
}

// ---- clipboard, rows

void TableInputDialog::Paste(const QString& text) {
  // CommitEditor is false when the open editor's text was refused; the command then stops, as
  // every command below does.
  if (!CommitEditor()) return;
  std::optional<GridSelection> selection = Selection();
  if (!selection) {
    ShowStatus(ToQ(t::kNotAGridSelection));
    return;
  }
  // The preview lets go of its element before the plan may add or remove records.
  figures_->Show(nullptr);
  // With no current cell the row is -1, and the paste starts at row 0.
  const int current = std::max(CurrentRow(), 0);
  GridPlan plan = PlanPaste(*adapter_, *selection, current, FromQ(text));
  ApplyResult result = ApplyPlan(*adapter_, plan);
  // Reload after the bulk change keeps the selection and current cell as far as the rows still
  // reach.
  Reload();
  ShowStatus(ToQ(StatusText(result)));
}

QString TableInputDialog::CopiedText() const {
  std::optional<GridSelection> selection = Selection();
  return selection ? ToQ(CopyText(*adapter_, *selection)) : QString();
}

void TableInputDialog::AddRow() {
  if (!CommitEditor()) return;
  figures_->Show(nullptr);
  const int current = CurrentRow();
  // With no current row the new row is appended after the last one.
  const int before = current < 0 ? adapter_->RowCount() : current;
  const int column = std::max(view_->currentIndex().column(), 0);
  // The qualified name calls the free function AddRow, not this member; it returns the new row's
  // index.
  const int row = vornak::AddRow(*adapter_, before, current, CurrentTableInputSettings().addMode);
  Reload();
  // The new row becomes current in the column that was current, or column 0.
  view_->setCurrentIndex(model_->index(row, column));
}

void TableInputDialog::DeleteOrClear() {
  if (!CommitEditor()) return;
  std::optional<GridSelection> selection = Selection();
  if (!selection) {
    ShowStatus(ToQ(t::kNotAGridSelection));
    return;
  }
  // The question depends on the selection kind; answering no leaves everything as it was.
  if (!CurrentPrompt().Confirm(std::string(DeleteQuestion(selection->kind)))) return;
  figures_->Show(nullptr);
  // Going from the last row down keeps the indexes still to delete valid.
  const std::vector<int> rows = RowsToDelete(*adapter_, *selection, CurrentRow());
  for (int row : rows) adapter_->Delete(row);  // last first
  ApplyResult result;
  // No rows to delete means a block or columns: their cells are cleared instead; after deleting
  // rows the result stays default.
  if (rows.empty()) result = ApplyPlan(*adapter_, PlanClear(*adapter_, *selection));
  Reload();
  ShowStatus(ToQ(StatusText(result)));
}

void TableInputDialog::Fill() {
  if (!CommitEditor()) return;
  std::optional<GridSelection> selection = Selection();
  if (!selection) {
    ShowStatus(ToQ(t::kNotAGridSelection));
    return;
  }
  std::optional<std::string> text =
      CurrentPrompt().InputText(std::string(t::kInputCaptionPrompt), std::string(t::kFillPrompt), "");
  if (!text) return;
  figures_->Show(nullptr);
  ApplyResult result = ApplyPlan(*adapter_, PlanFill(*adapter_, *selection, *text));
  Reload();
  ShowStatus(ToQ(StatusText(result)));
}

// Each column as wide as its longest text; a column without any is hidden.
void TableInputDialog::FitColumns() {
  if (!CommitEditor()) return;
  // The average character width, at least 6 pixels, turns character counts into pixels.
  const int character = std::max(view_->fontMetrics().averageCharWidth(), 6);
  const std::vector<int> widths = FitColumnWidths(*adapter_);
  for (int column = 0; column < adapter_->ColumnCount(); ++column) {
    const int width = widths[static_cast<size_t>(column)];
    view_->setColumnHidden(column, width <= 0);
    // Two characters of margin: a longest text of 10 characters at 7 pixels gives a column of 84
    // pixels.
    if (width > 0) view_->setColumnWidth(column, (width + 2) * character);
  }
}

// The grid's cells and headings in font; rows as high as it needs.
void TableInputDialog::SetGridFont(const QFont& font) {
  if (!CommitEditor()) return;
  view_->setFont(font);
  view_->horizontalHeader()->setFont(font);
  // Rows become 6 pixels taller than the new font's line height, as BuildGrid sets them for the
  // starting font.
  view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
}

void TableInputDialog::Cut() {
  if (!CommitEditor()) return;
  const QString text = CopiedText();
  // Nothing is cut when nothing could be copied, so a selection that is no rectangle never reaches
  // the delete.
  if (text.isEmpty()) return;
  QApplication::clipboard()->setText(text);
  // DeleteOrClear still asks first; answering no leaves the cells in place with the text already
  // on the clipboard.
  DeleteOrClear();
}

void TableInputDialog::FitRows() {
  if (!CommitEditor()) return;
  // Word wrap comes first so that long texts wrap and rows grow to their lines.
  view_->setWordWrap(true);
  view_->resizeRowsToContents();
}

void TableInputDialog::ChooseColumns() {
  if (!CommitEditor()) return;
  QDialog dialog(this);
  dialog.setWindowTitle(ToQ(t::kChooseColumns));
  dialog.setObjectName(QStringLiteral("ChooseColumns"));
  auto* list = new QListWidget(&dialog);
  list->setObjectName(QStringLiteral("columns"));
  for (int column = 0; column < adapter_->ColumnCount(); ++column) {
    auto* item = new QListWidgetItem(ToQ(adapter_->Columns()[static_cast<size_t>(column)].caption), list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // Checked items are the columns shown now.
    item->setCheckState(view_->isColumnHidden(column) ? Qt::Unchecked : Qt::Checked);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(list, 1);
  layout->addWidget(buttons);
  if (dialog.exec() != QDialog::Accepted) return;
  // Items were added in logical column order, so item i is column i.
  for (int column = 0; column < list->count(); ++column) {
    view_->setColumnHidden(column, list->item(column)->checkState() != Qt::Checked);
  }
}

// ---- files

bool TableInputDialog::ExportFile(const std::filesystem::path& path, GridFileKind kind) {
  // The edited row is posted too, so the file holds what the adapter stored; a refused post stops
  // the export.
  if (!CommitEditor() || !PostEdited()) return false;
  std::optional<GridSelection> selection = Selection();
  if (!selection) {
    ShowStatus(ToQ(t::kNotAGridSelection));
    return false;
  }
  std::error_code error;
  // An error while checking counts as no file, and then nothing is asked.
  if (std::filesystem::exists(path, error) &&
      !CurrentPrompt().Confirm(FormatText(t::kReplaceFile, path.filename().string()))) {
    return false;
  }
  try {
    // Only the shown columns are written, in their order on screen.
    ExportGridFile(*adapter_, *selection, VisibleColumns(), kind, format_, path);
  } catch (const Error& e) {
    ShowStatus(ToQ(e.what()));
    return false;
  }
  // Success clears the status line; the return value tells the caller whether the file was
  // written.
  ShowStatus(QString());
  return true;
}

bool TableInputDialog::ImportFile(const std::filesystem::path& path, GridFileKind kind) {
  if (!CommitEditor()) return false;
  std::optional<GridSelection> selection = Selection();
  if (!selection) {
    ShowStatus(ToQ(t::kNotAGridSelection));
    return false;
  }
  GridPlan plan;
  try {
    // The whole file is read and planned before anything changes, so a bad file only shows its
    // error.
    plan = PlanGridFile(*adapter_, *selection, std::max(CurrentRow(), 0), VisibleColumns(), path, kind, format_);
  } catch (const Error& e) {
    ShowStatus(ToQ(e.what()));
    return false;
  }
  figures_->Show(nullptr);
  ApplyResult result = ApplyPlan(*adapter_, plan);
  Reload();
  ShowStatus(ToQ(StatusText(result)));
  // True unless applying the plan was cancelled.
  return !result.cancelled;
}

// ---- saved layouts

void TableInputDialog::SaveLayoutAs() {
  if (!CommitEditor()) return;
  std::optional<std::string> name =
      CurrentPrompt().InputText(std::string(t::kInputCaptionPrompt), std::string(t::kLayoutNamePrompt), "");
  if (!name) return;
  // Widths are saved in characters, at least 1: a column 140 pixels wide at 7 pixels a character
  // is saved as 20.
  const int character = std::max(view_->fontMetrics().averageCharWidth(), 6);
  GridLayout layout;
  for (int column : VisibleColumns()) {
    // Each shown column is saved by its field, in screen order.
    layout.push_back({adapter_->Columns()[static_cast<size_t>(column)].field,
                      std::max(view_->columnWidth(column) / character, 1)});
  }
  try {
    // A bad name throws and is shown before any file is touched.
    CheckLayoutName(*name);
    const std::filesystem::path file = WritableLayoutFile();
    std::error_code error;
    // An existing file is loaded and the layout added to it, so its other layouts are kept.
    IniFile ini = std::filesystem::exists(file, error) ? IniFile::Load(file.string()) : IniFile();
    SaveLayout(ini, *name, layout);
    // The folder is created when missing; the error code is not looked at.
    std::filesystem::create_directories(file.parent_path(), error);
    ini.Save(file.string());
  } catch (const Error& e) {
    ShowStatus(ToQ(e.what()));
    return;
  }
  ShowStatus(QString());
}

void TableInputDialog::LoadLayoutChosen() {
  if (!CommitEditor()) return;
  const std::optional<std::filesystem::path> file = FindLayoutFile();
  if (!file) return;
  try {
    const IniFile ini = IniFile::Load(file->string());
    const std::vector<std::string> names = LayoutNames(ini);
    if (names.empty()) return;
    std::optional<int> chosen = CurrentPrompt().Choose(std::string(t::kChoose), names, 0);
    // A cancelled choice or an index outside the list does nothing.
    if (!chosen || *chosen < 0 || *chosen >= static_cast<int>(names.size())) return;
    const std::optional<GridLayout> layout = LoadLayout(ini, names[static_cast<size_t>(*chosen)]);
    if (!layout) return;
    const int character = std::max(view_->fontMetrics().averageCharWidth(), 6);
    // One width per column; a width of 0 or less hides its column.
    const std::vector<int> widths = LayoutWidths(*adapter_, *layout);
    QHeaderView& header = *view_->horizontalHeader();
    for (int column = 0; column < adapter_->ColumnCount(); ++column) {
      const int width = widths[static_cast<size_t>(column)];
      view_->setColumnHidden(column, width <= 0);
      if (width > 0) view_->setColumnWidth(column, width * character);
    }
    // The listed columns first, in the layout's order.
    int visual = 0;
    for (const ColumnLayout& item : *layout) {
      if (std::optional<int> column = adapter_->ColumnOf(item.field)) {
        // Each listed column in turn moves to the next place from the left; fields the adapter
        // lacks are skipped, and unlisted columns keep their order behind them.
        header.moveSection(header.visualIndex(*column), visual++);
      }
    }
  } catch (const Error& e) {
    // A file that cannot be read shows its error in the status line.
    ShowStatus(ToQ(e.what()));
  }
}

// ---- print preview

void TableInputDialog::ShowPrintPreview() {
  if (!CommitEditor()) return;
  // Pages are painted at the printer's full resolution; the painter is scaled back to screen
  // pixels below.
  QPrinter printer(QPrinter::HighResolution);
  QPrintPreviewDialog preview(&printer, this);
  preview.setObjectName(QStringLiteral("gridPrintPreview"));
  connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) {
    // Columns, captions and widths are taken from the view anew each time the preview repaints.
    const GridPrint print(*view_);
    QPainter painter(target);
    // Screen pixels on the page: the page's width in screen pixels.
    const QRect page = target->pageLayout().paintRectPixels(view_->logicalDpiX());
    // A 600 dpi printer and a 96 dpi screen scale by 6.25, so a column prints as wide as it is on
    // screen.
    const double scale = static_cast<double>(target->resolution()) / view_->logicalDpiX();
    painter.scale(scale, scale);
    // The area starts at 0,0 in the scaled painter's coordinates, in screen pixels.
    const QRect area(0, 0, page.width(), page.height());
    for (int i = 0; i < print.PageCount(area); ++i) {
      // A new page before every page but the first.
      if (i > 0) target->newPage();
      print.PaintPage(painter, area, i);
    }
  });
  preview.exec();
}

// ---- "限定类型" and the schemes

void TableInputDialog::ChooseOnlyTemplate() {
  // The edited row must post first, because the adapter is replaced below.
  if (!CommitEditor() || !PostEdited()) return;
  const std::vector<std::string> templates = RowTemplates(*adapter_);
  if (templates.empty()) return;
  std::optional<int> chosen = CurrentPrompt().Choose(std::string(t::kChoose), templates, 0);
  if (!chosen || *chosen < 0 || *chosen >= static_cast<int>(templates.size())) return;
  onlyTemplate_ = templates[static_cast<size_t>(*chosen)];
  // The grid reopens over that template's rows only; onlyTemplate_ stays for ApplyChosenScheme.
  OpenAdapter(adapter_->Subset(RowsOfTemplate(*adapter_, onlyTemplate_)));
  schemes_->clear();
  const TGjTkGridFieldDef* definition = GridDefinitions().Find(onlyTemplate_);
  // The scheme box is usable only when the template has a grid definition.
  schemes_->setEnabled(definition != nullptr);
  if (!definition) return;
  for (const std::string& name : SchemeNames(*definition)) schemes_->addItem(ToQ(name));
  // The definition's default scheme is selected, or the first one when that name is not listed.
  schemes_->setCurrentIndex(std::max(schemes_->findText(ToQ(definition->DefaultDef())), 0));
  ApplyChosenScheme();
}

void TableInputDialog::ApplyChosenScheme() {
  const TGjTkGridFieldDef* definition = GridDefinitions().Find(onlyTemplate_);
  if (!definition || schemes_->currentIndex() < 0) return;
  std::vector<bool> visible;
  // visible starts as the columns shown now and is read back after ApplyScheme to show or hide
  // each column.
  for (int column = 0; column < adapter_->ColumnCount(); ++column) visible.push_back(!view_->isColumnHidden(column));
  ApplyScheme(*adapter_, *definition, FromQ(schemes_->currentText()), visible);
  for (int column = 0; column < adapter_->ColumnCount(); ++column) {
    view_->setColumnHidden(column, !visible[static_cast<size_t>(column)]);
  }
  // The header then rereads every column's caption.
  model_->headerDataChanged(Qt::Horizontal, 0, adapter_->ColumnCount() - 1);
}

}  // namespace vornak
