// "定义数据项参数".
#include "app/dialogs/component_input_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/dialogs/class_chooser_dialog.h"
#include "calc/gj_function_library.h"
#include "drawing/data_list.h"
#include "drawing/ui/figure_image.h"
#include "drawing/ui/tile_view.h"
#include "library/figure_items/template_views.h"
#include "library/tk_items.h"
#include "persist/object/user_prompt.h"
#include "project/fxgck_entry.h"
#include "project/gj_project.h"
#include "shell/component_input_form.h"
#include "shell/shell_texts.h"
#include "uikit/busy_cursor.h"
#include "uikit/qt_text.h"

namespace vornak {
namespace {

namespace t = shell_texts;

// Every kind of the registry's order; those whose calculation is not
// registered yet are offered too, and the dialog says so.
std::vector<KindChoice> AllKinds() {
  // Each kind in kElementKinds keeps its registry order and gets a flag telling whether
  // GjFunctionLibrary holds a calculation for its code.
  std::vector<KindChoice> kinds;
  for (const ElementKind& kind : kElementKinds) {
    kinds.push_back({kind.code, std::string(kind.name), GjFunctionLibrary().Find(kind.code) != nullptr});
  }
  return kinds;
}

// The item list is rebuilt each time. A valid index selects that entry; -1 puts the fallback into
// the editable text instead, so a value missing from the list still shows, for example floor 7
// shows as "7".
void FillCombo(QComboBox& combo, const std::vector<std::string>& entries, int selected, const std::string& fallback) {
  combo.clear();
  for (const std::string& entry : entries) combo.addItem(ToQ(entry));
  if (selected >= 0) combo.setCurrentIndex(selected);
  else combo.setEditText(ToQ(fallback));
}

// Blue text, or red for a changed value.
void Paint(QWidget& field, FieldMark mark) {
  // Only the Text role changes: Changed paints red, and every other mark paints blue.
  QPalette palette = field.palette();
  palette.setColor(QPalette::Text, mark == FieldMark::Changed ? Qt::red : Qt::blue);
  field.setPalette(palette);
}

}  // namespace

ComponentInputDialog::ComponentInputDialog(TGjProject* project, const ComponentInfo& values,
                                           const std::optional<ComponentInfo>& remembered, QWidget* parent)
    : QDialog(parent), project_(project) {
  setWindowTitle(ToQ(t::kInputCaption));
  setObjectName(QStringLiteral("ComponentInput"));
  // The keys callback fills libraries_ lazily, one TDataList per kind, the first time that kind is
  // asked for, and reuses it afterwards. Without a project the list stays empty. Only the numbers
  // of TCustomTxSpaceItem entries are returned, and ShowTiles and RenderTiles later read the same
  // cached list.
  auto keys = [this](int32_t kind) {
    std::vector<std::string> found;
    auto& list = libraries_[kind];
    if (!list) {
      list = std::make_unique<TDataList>();
      if (project_) project_->CollectLibrary(*list, kind, "");
    }
    for (int i = 0; i < list->Count(); ++i) {
      if (auto* item = dynamic_cast<TCustomTxSpaceItem*>(list->Items(i))) found.push_back(item->Number());
    }
    return found;
  };
  // form_ holds the values and rules, and the widgets only mirror it. The order below matters:
  // BuildPanels needs the widgets from BuildFields, and FillLists selects the kind, which switches
  // panels_ and fills tiles_, so it must come last.
  form_ = std::make_unique<ComponentInputForm>(project, AllKinds(), values, remembered, keys);
  BuildFields();
  BuildPanels();
  FillLists();
  resize(980, 600);
}

ComponentInputDialog::~ComponentInputDialog() = default;

std::optional<ComponentInfo> ComponentInputDialog::Edit(TGjProject* project, const ComponentInfo& values,
                                                        const std::optional<ComponentInfo>& remembered,
                                                        QWidget* parent) {
  ComponentInputDialog dialog(project, values, remembered, parent);
  // Result is read only after OK, and accept has already validated it.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Result();
}

// ---- layout

void ComponentInputDialog::BuildFields() {
  // The combos are editable but never insert typed text as a new item, so their lists stay exactly
  // as FillCombo built them.
  auto combo = [this](const char* name) {
    auto* box = new QComboBox(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
  };
  auto edit = [this](const char* name, bool number) {
    auto* line = new QLineEdit(this);
    line->setObjectName(QString::fromLatin1(name));
    // Count and cover accept whole numbers from -1 to 999999; the number field is free text.
    if (number) line->setValidator(new QIntValidator(-1, 999999, line));
    return line;
  };
  floor_ = combo("Csh");
  class_ = combo("Fxgcdh");
  classButton_ = new QPushButton(QStringLiteral("..."), this);
  classButton_->setObjectName(QStringLiteral("chooseClass"));
  classButton_->setToolTip(ToQ(t::kClassChooserCaption));
  number_ = edit("GjBh", false);
  count_ = edit("Xtgs", true);
  cover_ = edit("Bhchd", true);
  splice_ = combo("Djlx");
  description_ = combo("Srsm");
  seismic_ = new QButtonGroup(this);
  auto* seismicRow = new QHBoxLayout();
  for (size_t i = 0; i < t::kSeismicTypes.size(); ++i) {
    auto* radio = new QRadioButton(ToQ(t::kSeismicTypes[i]), this);
    radio->setObjectName(QStringLiteral("KzLx%1").arg(i));
    // Each radio's id is its index in kSeismicTypes; FillLists checks by that id and accept reads
    // it back with checkedId.
    seismic_->addButton(radio, static_cast<int>(i));
    seismicRow->addWidget(radio);
  }
  kinds_ = new QListWidget(this);
  kinds_->setObjectName(QStringLiteral("kinds"));
  connect(classButton_, &QPushButton::clicked, this, &ComponentInputDialog::ChooseClass);
  connect(kinds_, &QListWidget::currentRowChanged, this, &ComponentInputDialog::KindChosen);

  auto* classRow = new QHBoxLayout();
  classRow->addWidget(class_, 1);
  classRow->addWidget(classButton_);
  auto* fields = new QFormLayout();
  fields->addRow(ToQ(t::kFloorLabel), floor_);
  fields->addRow(ToQ(t::kClassLabel), classRow);
  fields->addRow(ToQ(t::kNumberLabel), number_);
  fields->addRow(ToQ(t::kCountLabel), count_);
  fields->addRow(ToQ(t::kCoverLabel), cover_);
  fields->addRow(ToQ(t::kSpliceLabel), splice_);
  fields->addRow(ToQ(t::kDescriptionLabel), description_);
  fields->addRow(QString(), seismicRow);
  auto* note = new QLabel(ToQ(t::kDefaultsNote), this);
  note->setWordWrap(true);

  auto* left = new QVBoxLayout();
  left->addLayout(fields);
  left->addWidget(note);
  left->addWidget(kinds_, 1);

  panels_ = new QStackedWidget(this);
  whyNot_ = new QLabel(this);
  whyNot_->setObjectName(QStringLiteral("whyNot"));
  whyNot_->setStyleSheet(QStringLiteral("color: #b00000"));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  // ok_ is kept so that UpdateAcceptance can enable or disable it.
  ok_ = buttons->button(QDialogButtonBox::Ok);
  // OK calls this class's accept, which reads and checks every field before the dialog closes.
  connect(buttons, &QDialogButtonBox::accepted, this, &ComponentInputDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* right = new QVBoxLayout();
  right->addWidget(panels_, 1);
  auto* bottom = new QHBoxLayout();
  bottom->addWidget(whyNot_, 1);
  bottom->addWidget(buttons);
  right->addLayout(bottom);

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 0);
  layout->addLayout(right, 1);

  // A field turns red when it no longer shows what it opened with.
  for (InputField field : {InputField::Floor, InputField::Class, InputField::Splice}) {
    // FieldWidget returns the combos for these three fields. A combo re-marks on every text
    // change, whether typed or picked.
    connect(static_cast<QComboBox*>(FieldWidget(field)), &QComboBox::currentTextChanged, this,
            [this, field] { MarkField(field); });
  }
  for (InputField field : {InputField::Number, InputField::Count, InputField::Cover}) {
    // Line edits are re-marked only when editing finishes, not on each keystroke.
    connect(static_cast<QLineEdit*>(FieldWidget(field)), &QLineEdit::editingFinished, this,
            [this, field] { MarkField(field); });
  }
}

void ComponentInputDialog::BuildPanels() {
  // The figure tiles with their zoom buttons.
  auto* figures = new QWidget(this);
  tiles_ = new TileView(figures);
  tiles_->setObjectName(QStringLiteral("figureTiles"));
  auto* zoomIn = new QPushButton(ToQ(t::kZoomIn), figures);
  zoomIn->setObjectName(QStringLiteral("zoomIn"));
  auto* zoomOut = new QPushButton(ToQ(t::kZoomOut), figures);
  zoomOut->setObjectName(QStringLiteral("zoomOut"));
  auto* zoomRow = new QHBoxLayout();
  zoomRow->addStretch();
  zoomRow->addWidget(zoomIn);
  zoomRow->addWidget(zoomOut);
  auto* figureLayout = new QVBoxLayout(figures);
  figureLayout->setContentsMargins(0, 0, 0, 0);
  figureLayout->addWidget(tiles_, 1);
  figureLayout->addLayout(zoomRow);
  connect(zoomIn, &QPushButton::clicked, this, [this] {
    // A zoom changes the tile size held in form_; every image is then redrawn at the new size.
    form_->ZoomTiles(true);
    RenderTiles();
  });
  connect(zoomOut, &QPushButton::clicked, this, [this] {
    form_->ZoomTiles(false);
    RenderTiles();
  });
  connect(tiles_, &TileView::currentKeyChanged, this, [this](const QString& key) {
    // Picking a tile hands its key to form_ as the template and re-checks whether OK may be
    // pressed.
    form_->SelectTemplate(FromQ(key));
    UpdateAcceptance();
  });
  connect(tiles_, &TileView::tileActivated, this, [this] { accept(); });
  panels_->addWidget(figures);

  // The beam panel.
  beamPanel_ = new QWidget(this);
  beamPanel_->setObjectName(QStringLiteral("beamPanel"));
  spanCount_ = new QSpinBox(beamPanel_);
  spanCount_->setObjectName(QStringLiteral("spanCount"));
  // The span count allows 1 to 50.
  spanCount_->setRange(1, 50);
  // The check box text switches between the off and on texts as it is toggled. The captured
  // string_views refer to the shell_texts constants.
  auto toggle = [this](const char* name, std::string_view off, std::string_view on) {
    auto* box = new QCheckBox(ToQ(off), beamPanel_);
    box->setObjectName(QString::fromLatin1(name));
    connect(box, &QCheckBox::toggled, box, [box, off, on](bool checked) { box->setText(ToQ(checked ? on : off)); });
    return box;
  };
  secondary_ = toggle("secondaryBeam", t::kNoSecondary, t::kSecondary);
  leftCantilever_ = toggle("leftCantilever", t::kLeftNotCantilever, t::kLeftCantilever);
  rightCantilever_ = toggle("rightCantilever", t::kRightNotCantilever, t::kRightCantilever);
  // Each group has one radio per level, with the id equal to its index and the first one checked,
  // plus an unequal box whose text switches with its state. The group stays hidden while its
  // cantilever box is unchecked and follows that box's toggles. The button group and the check box
  // are handed back through the reference parameters.
  auto levelGroup = [this](std::string_view title, QCheckBox* cantilever, QButtonGroup*& levels,
                           QCheckBox*& unequal) {
    auto* group = new QGroupBox(ToQ(title), beamPanel_);
    auto* row = new QHBoxLayout(group);
    levels = new QButtonGroup(group);
    for (size_t i = 0; i < t::kLevels.size(); ++i) {
      auto* radio = new QRadioButton(ToQ(t::kLevels[i]), group);
      levels->addButton(radio, static_cast<int>(i));
      row->addWidget(radio);
    }
    levels->button(0)->setChecked(true);
    unequal = new QCheckBox(ToQ(t::kUnequal), group);
    row->addWidget(unequal);
    connect(unequal, &QCheckBox::toggled, unequal,
            [unequal](bool checked) { unequal->setText(ToQ(checked ? t::kEqual : t::kUnequal)); });
    group->setVisible(false);
    connect(cantilever, &QCheckBox::toggled, group, &QWidget::setVisible);
    return group;
  };
  auto* beamLayout = new QFormLayout(beamPanel_);
  beamLayout->addRow(ToQ(t::kSpanCount), spanCount_);
  beamLayout->addRow(secondary_);
  beamLayout->addRow(leftCantilever_);
  beamLayout->addRow(levelGroup(t::kLeftLevelTitle, leftCantilever_, leftLevel_, leftUnequal_));
  beamLayout->addRow(rightCantilever_);
  beamLayout->addRow(levelGroup(t::kRightLevelTitle, rightCantilever_, rightLevel_, rightUnequal_));
  panels_->addWidget(beamPanel_);
  // The widgets already exist, so the stored values can be applied; checking a cantilever box here
  // also shows its level group.
  ShowBeamValues(form_->Values().beam);

  slabLabel_ = new QLabel(ToQ(t::kSlabLabel), this);
  slabLabel_->setObjectName(QStringLiteral("slabLabel"));
  slabLabel_->setAlignment(Qt::AlignCenter);
  // The figures page is index 0, followed by the beam panel and then the slab label; KindChosen
  // relies on index 0.
  panels_->addWidget(slabLabel_);
}

void ComponentInputDialog::ShowBeamValues(const BeamPanelValues& beam) {
  spanCount_->setValue(beam.spanCount);
  secondary_->setChecked(beam.secondaryBeam);
  leftCantilever_->setChecked(beam.leftCantilever);
  rightCantilever_->setChecked(beam.rightCantilever);
  leftUnequal_->setChecked(beam.leftUnequal);
  rightUnequal_->setChecked(beam.rightUnequal);
  if (QAbstractButton* level = leftLevel_->button(beam.leftLevel)) level->setChecked(true);
  if (QAbstractButton* level = rightLevel_->button(beam.rightLevel)) level->setChecked(true);
}

void ComponentInputDialog::FillLists() {
  const ComponentInfo& v = form_->Values();
  // Each number fallback shows the stored value whenever the form finds no matching entry.
  FillCombo(*floor_, form_->FloorEntries(), form_->FloorIndex(), std::to_string(v.csh));
  FillCombo(*class_, form_->ClassEntries(), form_->ClassIndex(), std::to_string(v.fxgcdh));
  FillCombo(*splice_, form_->SpliceEntries(), form_->SpliceIndex(), std::to_string(v.djlx));
  // Descriptions never select an entry; the stored remark text is always shown as typed.
  FillCombo(*description_, form_->Descriptions(), -1, v.srsm);
  number_->setText(ToQ(v.gjbh));
  count_->setText(QString::number(v.xtgs));
  cover_->setText(QString::number(v.bhchd));
  // The seismic type is clamped to the three radios, so a stored 5 checks the third one.
  if (QAbstractButton* radio = seismic_->button(std::clamp(v.kzlx, 0, 2))) radio->setChecked(true);
  // setText raises no editingFinished, so every field is marked explicitly once its text has been
  // set.
  for (InputField field : {InputField::Floor, InputField::Class, InputField::Number, InputField::Count,
                           InputField::Cover, InputField::Splice}) {
    MarkField(field);
  }
  kinds_->clear();
  for (const std::string& name : form_->KindNames()) kinds_->addItem(ToQ(name));
  kinds_->setCurrentRow(form_->KindIndex());  // applies the kind
  // With no kind, KindChosen does not run for the empty selection, so the OK state and its reason
  // are set here.
  if (form_->KindIndex() < 0) UpdateAcceptance();
}

// ---- the kind and the figures

void ComponentInputDialog::KindChosen(int row) {
  // A negative row comes from clearing the list and applies no kind.
  if (row < 0) return;
  form_->SelectKind(row);
  switch (form_->Panel()) {
    case InputPanel::Figures:
      panels_->setCurrentIndex(0);
      ShowTiles();
      break;
    case InputPanel::Beam: panels_->setCurrentWidget(beamPanel_); break;
    case InputPanel::Slab: panels_->setCurrentWidget(slabLabel_); break;
  }
  UpdateAcceptance();
}

void ComponentInputDialog::ShowTiles() {
  const std::string current = form_->Values().templateId;
  // Signals are blocked while the tiles are rebuilt so that clearing and adding do not send key
  // changes to form_. The template that was current is saved first, then selected again and passed
  // to form_ explicitly.
  QSignalBlocker quiet(tiles_);
  tiles_->clear();
  std::vector<std::string> keys = form_->TemplateKeysOfKind();
  const TDataList& list = *libraries_[form_->Kind()];
  for (int i = 0; i < list.Count(); ++i) {
    auto* item = dynamic_cast<TCustomTxSpaceItem*>(list.Items(i));
    if (!item) continue;
    std::string caption = item->Number();
    if (auto* figure = dynamic_cast<TGjTkItem*>(item); figure && !figure->GjTSm().empty()) {
      caption += " " + figure->GjTSm();
    }
    // Tiles start without images. RenderTiles counts the same TCustomTxSpaceItem filter in the
    // same order, so its image number n belongs to tile n.
    tiles_->AddTile(ToQ(item->Number()), ToQ(caption), QImage());
  }
  RenderTiles();
  tiles_->SelectKey(ToQ(current));
  form_->SelectTemplate(current);
}

void ComponentInputDialog::RenderTiles() {
  BusyCursor busy;
  const QSize size(form_->TileWidth(), form_->TileHeight());
  tiles_->SetTileSize(size);
  // If no list has been cached for the kind, only the tile size is changed.
  auto found = libraries_.find(form_->Kind());
  if (found == libraries_.end()) return;
  TGjShowView view;  // tiles show the templates' captions
  const TDataList& list = *found->second;
  int row = 0;
  for (int i = 0; i < list.Count(); ++i) {
    auto* item = dynamic_cast<TCustomTxSpaceItem*>(list.Items(i));
    if (!item) continue;
    tiles_->SetTileImage(row++, RenderItemImage(item->TxSpace(), view, size));
  }
}

void ComponentInputDialog::UpdateAcceptance() {
  std::string why = form_->WhyNotAccepted();
  whyNot_->setText(ToQ(why));
  // An empty reason means the input can be accepted. Otherwise the reason shows in red and OK
  // stays disabled.
  ok_->setEnabled(why.empty());
}

// ---- fields

QWidget* ComponentInputDialog::FieldWidget(InputField field) const {
  switch (field) {
    case InputField::Floor: return floor_;
    case InputField::Class: return class_;
    case InputField::Number: return number_;
    case InputField::Count: return count_;
    case InputField::Cover: return cover_;
    case InputField::Splice: return splice_;
    case InputField::Description: return description_;
    case InputField::Kind: return kinds_;
    case InputField::Figure: return tiles_;
  }
  // A value outside the listed fields has no widget.
  return nullptr;
}

std::string ComponentInputDialog::FieldText(InputField field) const {
  QWidget* widget = FieldWidget(field);
  if (auto* combo = qobject_cast<QComboBox*>(widget)) return FromQ(combo->currentText());
  if (auto* line = qobject_cast<QLineEdit*>(widget)) return FromQ(line->text());
  // Only combos and line edits have text; the kind list and the tiles give an empty string.
  return {};
}

void ComponentInputDialog::MarkField(InputField field) {
  QWidget* widget = FieldWidget(field);
  // The mark compares the current text with the value the field opened with. An editable combo's
  // own line edit is painted as well, because it draws the text.
  Paint(*widget, form_->Mark(field, FieldText(field)));
  if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit()) {
    Paint(*combo->lineEdit(), form_->Mark(field, FieldText(field)));
  }
}

void ComponentInputDialog::ChooseClass() {
  // Without a project there are no splice types to offer, so the button does nothing.
  if (!project_) return;
  ClassChooserDialog chooser(project_->SysData().Djlxk(), this);
  if (chooser.exec() != QDialog::Accepted || !chooser.Chosen()) return;
  // form_ records the catalogue class with its splice type and threshold, and returns the text to
  // show. The class combo is refilled so that the new entry can appear and be selected.
  std::string text = form_->ChooseClass(*chooser.Chosen(), chooser.SpliceType(), chooser.Threshold());
  FillCombo(*class_, form_->ClassEntries(), form_->ClassIndex(), text);
}

void ComponentInputDialog::accept() {
  InputTexts texts;
  texts.floor = FieldText(InputField::Floor);
  texts.klass = FieldText(InputField::Class);
  texts.number = FieldText(InputField::Number);
  texts.count = FieldText(InputField::Count);
  texts.cover = FieldText(InputField::Cover);
  texts.splice = FieldText(InputField::Splice);
  texts.description = FieldText(InputField::Description);
  // An unchecked group gives -1, which is read as 0; the same holds for both levels below.
  texts.kzlx = std::max(seismic_->checkedId(), 0);
  texts.templateId = FromQ(tiles_->CurrentKey());
  texts.beam.spanCount = spanCount_->value();
  texts.beam.secondaryBeam = secondary_->isChecked();
  texts.beam.leftCantilever = leftCantilever_->isChecked();
  texts.beam.rightCantilever = rightCantilever_->isChecked();
  texts.beam.leftUnequal = leftUnequal_->isChecked();
  texts.beam.rightUnequal = rightUnequal_->isChecked();
  texts.beam.leftLevel = std::max(leftLevel_->checkedId(), 0);
  texts.beam.rightLevel = std::max(rightLevel_->checkedId(), 0);
  // Read returns either the component or the first bad field. On an error the message is shown,
  // the focus moves to that field, and the dialog stays open.
  auto read = form_->Read(texts);
  if (auto* error = std::get_if<FieldError>(&read)) {
    CurrentPrompt().ShowError(error->message);
    if (QWidget* widget = FieldWidget(error->field)) widget->setFocus();
    return;
  }
  result_ = std::get<ComponentInfo>(read);
  // Classes chosen from the catalogue join the project now, not before.
  if (project_) {
    // Classes already in the project's table, matched by number, are skipped; the others are
    // copied into new entries. A cancelled dialog therefore adds nothing to the project.
    for (const auto& chosen : form_->ChosenClasses()) {
      if (project_->SysData().Fxgck().FindClass(chosen->Fxgcdh())) continue;
      auto entry = std::make_unique<TFXGCKEntry>();
      chosen->AssignTo(*entry);
      project_->SysData().Fxgck().Add(std::move(entry));
    }
  }
  QDialog::accept();
}

}  // namespace vornak
