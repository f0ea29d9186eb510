// "定义数据项参数": a component's floor, class, number, count, cover, splice
// type, seismic type, description, kind and figure (figure tiles drawn from
// the project's library, then the system's), or the beam panel, or the slab
// label.  The rules are ComponentInputForm's; this only shows and copies.
#pragma once

#include <QDialog>
#include <map>
#include <memory>
#include <optional>

#include "shell/component_info.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QStackedWidget;

namespace vornak {

class ComponentInputForm;
class TDataList;
class TGjProject;
class TileView;
enum class InputField : uint8_t;

class ComponentInputDialog : public QDialog {
  Q_OBJECT
 public:
  ComponentInputDialog(TGjProject* project, const ComponentInfo& values,
                       const std::optional<ComponentInfo>& remembered, QWidget* parent = nullptr);
  ~ComponentInputDialog() override;

  // Shows the dialog; OK gives the values read back, after the classes
  // chosen in "选择分项工程" were added to the project.  Cancel: nothing.
  static std::optional<ComponentInfo> Edit(TGjProject* project, const ComponentInfo& values,
                                           const std::optional<ComponentInfo>& remembered, QWidget* parent);

  const ComponentInfo& Result() const { return result_; }
  ComponentInputForm& Form() const { return *form_; }

 public slots:
  // Checks the fields; an error names the field, which gets the focus, and
  // the dialog stays open.
  void accept() override;

 private:
  void BuildFields();
  void BuildPanels();
  // Sets the beam panel's boxes and levels.
  void ShowBeamValues(const BeamPanelValues& beam);
  void FillLists();
  void KindChosen(int row);
  void ShowTiles();
  void RenderTiles();
  void UpdateAcceptance();
  void MarkField(InputField field);
  void ChooseClass();
  QWidget* FieldWidget(InputField field) const;
  std::string FieldText(InputField field) const;

  TGjProject* project_;  // not owned; may be null
  std::unique_ptr<ComponentInputForm> form_;
  // The library lists offered per kind, kept for the tiles.
  std::map<int32_t, std::unique_ptr<TDataList>> libraries_;
  ComponentInfo result_;

  QComboBox* floor_;
  QComboBox* class_;
  QPushButton* classButton_;
  QLineEdit* number_;
  QLineEdit* count_;
  QLineEdit* cover_;
  QComboBox* splice_;
  QComboBox* description_;
  QButtonGroup* seismic_;
  QListWidget* kinds_;
  QStackedWidget* panels_;
  TileView* tiles_;
  QWidget* beamPanel_;
  QSpinBox* spanCount_;
  QCheckBox* secondary_;
  QCheckBox* leftCantilever_;
  QCheckBox* rightCantilever_;
  QCheckBox* leftUnequal_ = nullptr;
  QCheckBox* rightUnequal_ = nullptr;
  QButtonGroup* leftLevel_ = nullptr;   // 0 相等, 1 低于, 2 高于
  QButtonGroup* rightLevel_ = nullptr;
  QLabel* slabLabel_;
  QLabel* whyNot_;
  QPushButton* ok_;
};

}  // namespace vornak
