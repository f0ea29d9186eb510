// Building the inspector's rows and reading and writing their values.
#include "drawing/inspector/property_row.h"

#include <algorithm>

#include "drawing/inspector/ident_chinese_map.h"
#include "drawing/inspector/inspector_texts.h"
#include "drawing/inspector/value_lists.h"
#include "persist/object/class_info.h"
#include "persist/object/graphic_objects.h"
#include "persist/object/loading.h"
#include "persist/text/text_codec.h"
#include "persist/text/translate.h"

namespace vornak {
namespace {

// Nested objects deeper than this are not offered (and a cycle stops at it).
constexpr int kMaxDepth = 6;
// The two texts a Boolean or set-member row offers and reads back; Parse compares typed text with
// them through SameText, the same comparison the value lists use with case ignored.
constexpr const char* kFalse = "False";
constexpr const char* kTrue = "True";

// "Class.Property" translated, else the bare name translated.
std::string LabelOf(const TPersistent& first, const std::string& name) {
  // The label comes from the first object's class only, and a class-qualified key wins over the
  // bare name; for class TShape and property Color, "TShape.Color" is tried before "Color".
  if (auto qualified = FindTranslation(first.ClassName() + "." + name)) return *qualified;
  return Translate(name);
}

// The targets of one property on every object; empty when one lacks it.
std::vector<PropertyTarget> CommonTargets(const std::vector<TPersistent*>& objects, const PropertyInfo& prop) {
  // Each object's own descriptor is looked up by name, because a descriptor is only valid on
  // objects of its class.
  std::vector<PropertyTarget> targets;
  for (TPersistent* obj : objects) {
    const PropertyInfo* own = obj->GetClassInfo().FindProperty(prop.Name());
    // One object without the name, or with it as another kind, drops the property for the whole
    // selection.
    if (!own || own->Kind() != prop.Kind()) return {};
    targets.push_back({obj, own});
  }
  return targets;
}

// Method-kind properties and hidden names get no row.
bool Offered(const PropertyInfo& prop) {
  return prop.Kind() != PropertyKind::Method && !IsHiddenPropertyName(prop.Name());
}

void AddRowsOf(PropertyRow* parent, const std::vector<TPersistent*>& objects, PropertyRows& rows) {
  // Guards the use of front() below; an empty selection gives no rows.
  if (objects.empty()) return;
  // Rows follow the first object's declaration order; a property the others lack is skipped
  // because CommonTargets returns empty.
  for (const PropertyInfo* prop : objects.front()->GetClassInfo().Properties()) {
    if (!Offered(*prop)) continue;
    std::vector<PropertyTarget> targets = CommonTargets(objects, *prop);
    if (targets.empty()) continue;
    // The -1 marks a property row rather than a set member; index_ is numbered by the caller once
    // all rows exist.
    rows.push_back(std::make_unique<PropertyRow>(parent, LabelOf(*objects.front(), prop->Name()),
                                                 std::move(targets), -1));
  }
}

// True when obj is one of the objects of row or of a row above it.
bool OnPath(const PropertyRow* row, const TPersistent* obj) {
  // Starts at the row itself, so AddChildren refuses an object the row or any ancestor already
  // shows; a cycle of objects stops here instead of repeating until kMaxDepth.
  for (; row; row = row->Parent()) {
    for (const PropertyTarget& t : row->Targets()) {
      if (t.object == obj) return true;
    }
  }
  return false;
}

std::vector<Choice> ChoicesOf(const std::vector<std::string>& texts) {
  std::vector<Choice> choices;
  for (const std::string& text : texts) {
    auto chinese = ChineseNameOfIdent(text);
    // The caption falls back to the text itself when no Chinese name is known.
    choices.push_back({text, chinese ? std::string(*chinese) : text});
  }
  return choices;
}

// The table that the first choice's identifier belongs to picks an editor that draws the values;
// an identifier in no table gets a plain list.
TEditStyle PictureStyle(std::string_view firstChoice) {
  std::optional<IdentTable> table = TableOfIdent(firstChoice);
  if (!table) return TEditStyle::ctCallList;
  switch (*table) {
    case IdentTable::Colors: return TEditStyle::ctTColor;
    case IdentTable::PenStyles: return TEditStyle::ctTPenStyle;
    case IdentTable::PenModes: return TEditStyle::ctTPenMode;
    case IdentTable::BrushStyles: return TEditStyle::ctTBrushStyle;
    case IdentTable::Alignments: return TEditStyle::ctTAlignment;
    case IdentTable::RectKinds: return TEditStyle::ctTRectType;
  }
  return TEditStyle::ctCallList;
}

}  // namespace

PropertyRows BuildPropertyRows(const std::vector<TPersistent*>& objects) {
  PropertyRows rows;
  AddRowsOf(nullptr, objects, rows);
  for (size_t i = 0; i < rows.size(); ++i) {
    rows[i]->index_ = static_cast<int>(i);
    // Top rows start at depth 1 and each level adds one, so rows at depth 7 are created but
    // AddChildren returns for them: at most seven levels of rows.
    rows[i]->AddChildren(1);
  }
  return rows;
}

PropertyRow::PropertyRow(PropertyRow* parent, std::string label, std::vector<PropertyTarget> targets, int setMember)
    : parent_(parent), label_(std::move(label)), targets_(std::move(targets)), setMember_(setMember) {}

const std::string& PropertyRow::Name() const {
  // A set member's row shares its parent's descriptor, so its name is the member name at its
  // index.
  return setMember_ >= 0 ? Info().MemberNames()[static_cast<size_t>(setMember_)] : Info().Name();
}

void PropertyRow::AddChildren(int depth) {
  // Set-member rows are leaves, and the depth cut stops recursion.
  if (setMember_ >= 0 || depth > kMaxDepth) return;
  if (Info().Kind() == PropertyKind::Set) {
    // One True/False row per member, all sharing the parent's targets; capped at 64 members
    // because a member's bit is found by shifting an int64_t ordinal by its index.
    for (size_t i = 0; i < Info().MemberNames().size() && i < 64; ++i) {
      children_.push_back(std::make_unique<PropertyRow>(this, Info().MemberNames()[i], targets_, static_cast<int>(i)));
    }
  } else if (Info().Kind() == PropertyKind::Class) {
    std::vector<TPersistent*> nested;
    for (const PropertyTarget& t : targets_) {
      TPersistent* held = t.info->GetObject(*t.object);
      // One target holding no object, or an object already shown above, leaves this row without
      // any children, even if other targets hold objects.
      if (!held || OnPath(this, held)) return;
      nested.push_back(held);
    }
    AddRowsOf(this, nested, children_);
  }
  // Indices are set before recursing, and each child expands one level deeper.
  for (size_t i = 0; i < children_.size(); ++i) {
    children_[i]->index_ = static_cast<int>(i);
    children_[i]->AddChildren(depth + 1);
  }
}

bool PropertyRow::IsReadOnly() const {
  // Object rows are read-only except fonts, which a dialog edits whole; one unwritable target
  // makes the row read-only for the whole selection.
  if (Info().Kind() == PropertyKind::Class && !IsFont()) return true;
  return std::any_of(targets_.begin(), targets_.end(), [](const PropertyTarget& t) { return !t.info->IsWritable(); });
}

// Set members are edited as True/False like properties of type Boolean.
bool PropertyRow::IsBoolean() const { return setMember_ >= 0 || Info().TypeName() == "Boolean"; }

bool PropertyRow::IsFont() const {
  if (setMember_ >= 0 || Info().Kind() != PropertyKind::Class) return false;
  return std::all_of(targets_.begin(), targets_.end(), [](const PropertyTarget& t) {
    // Every target must hold a TRvFont; a null object fails the dynamic_cast as well.
    return dynamic_cast<TRvFont*>(t.info->GetObject(*t.object)) != nullptr;
  });
}

std::vector<Choice> PropertyRow::Choices() const {
  // Order of sources: Boolean, then the first object's registered list, then enumeration members,
  // then the color table; empty means free text.
  if (IsBoolean()) return {{kFalse, kFalse}, {kTrue, kTrue}};
  const PropertyTarget& first = targets_.front();
  if (const ValueList* list = FindValueList(*first.object, Info().Name()); list && list->values) {
    // A list whose values function gives nothing for this object falls through to the property
    // type's own choices.
    if (auto values = list->values(*first.object)) return ChoicesOf(*values);
  }
  if (Info().Kind() == PropertyKind::Enumeration) return ChoicesOf(Info().MemberNames());
  if (SameText(Info().TypeName(), "TColor")) {
    std::vector<Choice> colors;
    for (const TIdentChineseMapEntry& e : IdentChineseMap(IdentTable::Colors)) {
      colors.push_back({std::string(e.ident), std::string(e.chineseName)});
    }
    return colors;
  }
  return {};
}

TEditStyle PropertyRow::EditStyle() const {
  // Read-only wins over everything; TColor is checked before Choices so colors get their editor
  // regardless of which choices are found.
  if (IsReadOnly()) return TEditStyle::ctShow;
  if (IsFont()) return TEditStyle::ctCallEditor;
  if (SameText(Info().TypeName(), "TColor")) return TEditStyle::ctTColor;
  // An enumeration whose first member is a pen-style identifier gets ctTPenStyle; identifiers of
  // no known table give ctCallList.
  if (std::vector<Choice> choices = Choices(); !choices.empty()) return PictureStyle(choices.front().text);
  switch (Info().Kind()) {
    case PropertyKind::Integer: return TEditStyle::ctIntEdit;
    case PropertyKind::Float: return TEditStyle::ctNumEdit;
    default: return TEditStyle::ctEdit;
  }
}

bool PropertyRow::ChoicesOnly() const {
  // Only Index lists refuse typing; Text lists still accept other text. Only the first object's
  // list is consulted.
  if (IsBoolean() || Info().Kind() == PropertyKind::Enumeration) return true;
  const ValueList* list = FindValueList(*targets_.front().object, Info().Name());
  return list && list->use == ValueListUse::Index;
}

std::string PropertyRow::TextOf(const PropertyTarget& target) const {
  if (setMember_ < 0) return PropertyValueText(target);
  // Shift binds tighter than &: with setMember_ 2 and ordinal 5 (binary 101), 5 >> 2 & 1 is 1,
  // giving "True".
  return (target.info->GetOrdinal(*target.object) >> setMember_ & 1) ? kTrue : kFalse;
}

std::string PropertyRow::Text() const {
  // Rows are only built with at least one target; a mixed selection shows an empty cell.
  std::string text = TextOf(targets_.front());
  for (size_t i = 1; i < targets_.size(); ++i) {
    if (TextOf(targets_[i]) != text) return {};
  }
  return text;
}

std::vector<ParsedValue> PropertyRow::Parse(std::string_view text) const {
  std::vector<ParsedValue> parsed;
  for (const PropertyTarget& t : targets_) {
    if (setMember_ < 0) {
      parsed.push_back(ParsePropertyText(t, text));
      continue;
    }
    // A set member's text must be True or False with case ignored; anything else gives the
    // kNotInList pattern for that target.
    bool on = SameText(text, kTrue);
    if (!on && !SameText(text, kFalse)) {
      parsed.push_back({std::nullopt, inspector_texts::kNotInList});
      continue;
    }
    // Each target's current bits are kept and only this member changes: member 3 on bits 0001
    // gives 1001 for True and stays 0001 for False.
    int64_t bit = int64_t{1} << setMember_;
    int64_t bits = t.info->GetOrdinal(*t.object);
    PropertyValue value;
    value.ordinal = on ? bits | bit : bits & ~bit;
    parsed.push_back({value, nullptr});
  }
  return parsed;
}

void PropertyRow::Write(const std::vector<PropertyValue>& values) const {
  // Values pair with targets by position, in Parse's order; extra entries on either side are
  // ignored.
  for (size_t i = 0; i < targets_.size() && i < values.size(); ++i) WritePropertyValue(targets_[i], values[i]);
}

}  // namespace vornak
