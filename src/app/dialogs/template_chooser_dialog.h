// The figure chooser of one kind on its own ("请选择图形"): the tiles of
// the templates the project offers for the kind (its own first, then the
// system's), the current one selected; a double click or OK chooses.  The
// table input's "…" in the 图库编号 column opens it.
#pragma once

#include <QDialog>
#include <memory>
#include <optional>
#include <string>

namespace vornak {

class TDataList;
class TGjCustomProject;
class TileView;

class TemplateChooserDialog : public QDialog {
  Q_OBJECT
 public:
  TemplateChooserDialog(const TGjCustomProject& project, int32_t kind, const std::string& current,
                        QWidget* parent = nullptr);
  ~TemplateChooserDialog() override;

  // Shows the chooser; the chosen template's number, nullopt when cancelled
  // or nothing was chosen.
  static std::optional<std::string> Choose(const TGjCustomProject& project, int32_t kind, const std::string& current,
                                           QWidget* parent);

  TileView& Tiles() const { return *tiles_; }
  // The selected tile's number, nullopt when none.
  std::optional<std::string> Chosen() const;

 private:
  std::unique_ptr<TDataList> library_;
  TileView* tiles_;
};

}  // namespace vornak
