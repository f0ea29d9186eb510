// The project window's pile input.
#include <QDialog>
#include <QTreeWidget>

#include "app/dialogs/pile_input_dialog.h"
#include "app/gjsj_tree_view.h"
#include "app/project_window.h"
#include "calc/pile_list.h"
#include "calc/pile_records.h"
#include "calc/pile_table_file.h"
#include "drawing/data_list.h"
#include "project/gj_project.h"
#include "project/gjsjk_item.h"
#include "shell/component_record.h"

namespace vornak {

void TfDef_Gjsj::InputPiles() {
  NodePath path;
  treeView_->TreeView()->GetNodePath(treeView_->TreeView()->currentItem(), path);
  // The floor of the current record, else of the selected node (the first
  // floor above the floors).
  const int32_t floor = currentRecord_ ? currentRecord_->Csh()
                                       : InfoForNewRecord(Project(), Project().ZGjsjk().DataList()->IndexFields().Lines(),
                                                          path, std::nullopt)
                                             .csh;
  LeaveRecord();
  if (!piles_) piles_ = std::make_unique<TZgLrk>();
  PileInputDialog dialog(Project(), *piles_, floor, this);
  if (dialog.exec() != QDialog::Accepted) return;
  piles_->Assign(dialog.Piles());
  // A faulty table file is the error shown; the list stays for the next try.
  const PileTables tables = LoadPileTables();
  DropRecord();
  const PileGenerationResult result =
      GeneratePileRecords(Project().ZGjsjk(), *piles_, dialog.Choice(), tables, PileTableFilePath().string());
  if (result.records == 0) return;
  // New records, and maybe a new class, anywhere in the tree.
  treeView_->Reset();
  SelectPath(path);
}

}  // namespace vornak
