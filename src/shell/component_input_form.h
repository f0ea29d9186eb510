// The rules of "定义数据项参数": the entries of its lists, which entry is
// selected, which panel a kind shows (figure tiles, the beam panel or the
// slab label), the tile size, the blue and red marks of the fields, the
// classes chosen in "选择分项工程" that OK adds, and reading the fields
// back with every value checked.  The dialog only lays widgets out and
// copies texts.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "shell/component_info.h"

namespace vornak {

class TGjCustomProject;
class TFXGCKEntry;

// One entry of the kind list.
struct KindChoice {
  int32_t code = 0;        // Lx
  std::string name;        // shown
  bool available = true;   // its calculation is registered
};

// The fields of the dialog, for marks and errors.
enum class InputField : uint8_t { Floor, Class, Number, Count, Cover, Splice, Description, Kind, Figure };

// What the dialog shows right of the kind list.
enum class InputPanel : uint8_t { Figures, Beam, Slab };

// Blue, or red: the value differs from the one the dialog opened with or
// from the project's remembered values.
enum class FieldMark : uint8_t { Plain, Changed };

// The texts the dialog's fields hold when OK is pressed.
struct InputTexts {
  std::string floor, klass, number, count, cover, splice, description;
  int32_t kzlx = 0;
  std::string templateId;  // the selected tile's key, empty when none
  BeamPanelValues beam;
};

struct FieldError {
  InputField field;
  std::string message;
};

// The keys a library offers for a kind (the project's first, then the
// system's), as the figure chooser lists them.
using TemplateKeys = std::function<std::vector<std::string>(int32_t kind)>;

class ComponentInputForm {
 public:
  // project: the tables the lists come from (may be null: empty lists).
  // kinds: the kind registry's entries in order.  remembered: the values
  // the project's last confirmed dialog left (may be null).
  ComponentInputForm(const TGjCustomProject* project, std::vector<KindChoice> kinds, ComponentInfo values,
                     std::optional<ComponentInfo> remembered, TemplateKeys keys);
  ~ComponentInputForm();

  const ComponentInfo& Values() const { return values_; }

  // ---- lists: entries "3: 第三层", the selected index (-1: none)
  std::vector<std::string> FloorEntries() const;
  int FloorIndex() const;
  std::vector<std::string> ClassEntries() const;
  int ClassIndex() const;
  std::vector<std::string> SpliceEntries() const;
  int SpliceIndex() const;
  std::vector<std::string> Descriptions() const;
  std::vector<std::string> KindNames() const;
  int KindIndex() const;

  // ---- the kind
  // Applies the kind of that index: 3 the beam panel and "单梁、连续梁", 12
  // the slab label and "板图形算法", others the figure tiles; a template
  // key the new kind does not offer is cleared.
  void SelectKind(int index);
  InputPanel Panel() const;
  int32_t Kind() const { return values_.kind; }
  // The keys the chooser offers now (empty for the beam and slab panels).
  std::vector<std::string> TemplateKeysOfKind() const;
  void SelectTemplate(const std::string& key) { values_.templateId = key; }
  // Whether OK can be pressed: a kind whose calculation exists, with a
  // figure where the kind needs one.  Why not, when not.
  bool CanAccept() const;
  std::string WhyNotAccepted() const;
  // Tile size in pixels; 放大 doubles, 缩小 halves (never below 25 x 25).
  int TileWidth() const { return tileWidth_; }
  int TileHeight() const { return tileHeight_; }
  void ZoomTiles(bool in);

  // ---- "选择分项工程": a class of the catalogue, with the splice type and
  // threshold diameter the chooser's fields give (0: the class's own).
  // Shown in the class list at once, added to the project only on OK.
  // Returns the entry text it is shown with.
  std::string ChooseClass(const TFXGCKEntry& chosen, int32_t spliceType, double thresholdDiameter);
  const std::vector<std::unique_ptr<TFXGCKEntry>>& ChosenClasses() const { return chosen_; }

  // ---- marks
  FieldMark Mark(InputField field, const std::string& text) const;

  // ---- reading back: the values, or the first field in error.
  std::variant<ComponentInfo, FieldError> Read(const InputTexts& texts) const;

  // The whole number before the first ":" of a list entry or typed text.
  static std::optional<int32_t> LeadingNumber(const std::string& text);

 private:
  void ApplyKindSize();
  bool ClassKnown(int32_t code) const;
  // The value a field shows (for marks), from values.
  static std::string FieldValue(InputField field, const ComponentInfo& values);

  const TGjCustomProject* project_;  // not owned; may be null
  std::vector<KindChoice> kinds_;
  ComponentInfo values_;
  const ComponentInfo opened_;
  std::optional<ComponentInfo> remembered_;
  TemplateKeys keys_;
  std::vector<std::unique_ptr<TFXGCKEntry>> chosen_;
  int tileWidth_ = 300;
  int tileHeight_ = 250;
};

}  // namespace vornak
