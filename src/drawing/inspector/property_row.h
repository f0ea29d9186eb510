// The inspector's rows over a selection of objects: one row per published
// property that every selected object has (events and hidden names left
// out), nested objects' properties and a set's members as child rows.  A
// row reads its objects live, so its text follows every change.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "drawing/inspector/property_value_text.h"
#include "drawing/shapes/labels.h"  // TEditStyle, the editor a value cell gets

namespace vornak {

// One entry of a drop-down: the text a choice writes and the caption shown
// (the Chinese name of an identifier, else the text).
struct Choice {
  std::string text;
  std::string caption;
  bool operator==(const Choice&) const = default;
};

class PropertyRow;
using PropertyRows = std::vector<std::unique_ptr<PropertyRow>>;

// The rows of the properties the objects have in common, in the first
// object's declaration order.  The objects must outlive the rows.
PropertyRows BuildPropertyRows(const std::vector<TPersistent*>& objects);

class PropertyRow {
 public:
  PropertyRow(PropertyRow* parent, std::string label, std::vector<PropertyTarget> targets, int setMember);

  const std::string& Name() const;  // the property's, or the set member's
  const std::string& Label() const { return label_; }
  PropertyRow* Parent() const { return parent_; }
  int IndexInParent() const { return index_; }
  const PropertyRows& Children() const { return children_; }
  // Every selected object's property (the parent's objects for a set member).
  const std::vector<PropertyTarget>& Targets() const { return targets_; }
  const PropertyInfo& Info() const { return *targets_.front().info; }
  // The member a set member's row stands for; -1 for a property row.
  int SetMember() const { return setMember_; }

  bool IsReadOnly() const;
  bool IsBoolean() const;
  // An object row that a dialog edits as a whole (fonts).
  bool IsFont() const;
  TEditStyle EditStyle() const;
  // True when only the choices may be entered (no typing).
  bool ChoicesOnly() const;
  std::vector<Choice> Choices() const;

  // The value's text when every target has the same, else empty.
  std::string Text() const;
  // One target's text.
  std::string TextOf(const PropertyTarget& target) const;
  // Reads text for each target (set members: "True" or "False"); the error
  // pattern of the first target that refuses it.
  std::vector<ParsedValue> Parse(std::string_view text) const;
  // Stores the values Parse gave, target by target.
  void Write(const std::vector<PropertyValue>& values) const;

 private:
  friend PropertyRows BuildPropertyRows(const std::vector<TPersistent*>& objects);
  void AddChildren(int depth);

  PropertyRow* parent_;
  int index_ = 0;
  std::string label_;
  std::vector<PropertyTarget> targets_;
  int setMember_;
  PropertyRows children_;
};

}  // namespace vornak
