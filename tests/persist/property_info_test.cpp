// Published-property descriptors: declaring, reading and writing through a
// base pointer, look-up by name, inheritance order.
#include "persist/object/property_info.h"

#include <gtest/gtest.h>

#include "persist/object/cap_persistent.h"
#include "persist/object/class_registry.h"
#include "persist/text/errors.h"
#include "persist/object/prop_info_list.h"

namespace vornak {
namespace {

// The two values line up with the Kind property's member names skRound and skSquare, so ordinal 1
// is Square.
enum class Shape : uint8_t { Round, Square };

// Publishes properties through getter/setter pairs, through fields used directly, through a getter
// alone and through an owned object.
class TSample : public TCapPersistent {
  VORNAK_CLASS(TSample)

 public:
  using TCapPersistent::TCapPersistent;
  int32_t Gs() const { return gs_; }
  void SetGs(int32_t v) { gs_ = v; }
  Extended Cg() const { return cg_; }
  void SetCg(Extended v) { cg_ = v; }
  bool Visible() const { return visible_; }
  void SetVisible(bool v) { visible_ = v; }
  Shape Kind() const { return kind_; }
  void SetKind(Shape v) { kind_ = v; }
  uint32_t Style() const { return style_; }
  void SetStyle(uint32_t v) { style_ = v; }
  int32_t Color() const { return color_; }
  void SetColor(int32_t v) { color_ = v; }
  // Hands out the owned object without giving up ownership; the Inner property reads through this
  // getter.
  TCapPersistent* Inner() const { return inner_.get(); }
  // Color counts as stored unless it equals 7. The Color property consults this check through
  // StoredWhen.
  bool IsColorStored() const { return color_ != 7; }

  std::string Note_;  // a field published directly
  // Published directly as a Char property.
  char Mark_ = 'x';

 private:
  int32_t gs_ = 0;
  Extended cg_ = 0;
  bool visible_ = true;
  Shape kind_ = Shape::Round;
  uint32_t style_ = 0;
  int32_t color_ = 0;
  // Created with this sample as its owner, so the Inner property has an object to assign into.
  std::unique_ptr<TCapPersistent> inner_ = std::make_unique<TCapPersistent>(this);
};

// Built once as a static local, with properties listed in declaration order and the base's Caption
// first. ReadOnly reuses the Gs getter with no setter, and OnChange is a method entry with no
// accessors.
const ClassInfo& TSample::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TSample, TCapPersistent>(
      "TSample",
      {
          TCapPersistent::CaptionProperty(),
          Property::Integer("Gs", &TSample::Gs, &TSample::SetGs, 0),
          Property::Float("Cg", &TSample::Cg, &TSample::SetCg),
          Property::Boolean("Visible", &TSample::Visible, &TSample::SetVisible, true),
          Property::Enumeration("Kind", {"skRound", "skSquare"}, &TSample::Kind, &TSample::SetKind, 0),
          Property::Set("Style", {"fsBold", "fsItalic"}, &TSample::Style, &TSample::SetStyle, 0),
          Property::Integer("Color", &TSample::Color, &TSample::SetColor)
              .MappedAs("TColor")
              .StoredWhen(&TSample::IsColorStored),
          Property::String("Note", &TSample::Note_, &TSample::Note_),
          Property::Char("Mark", &TSample::Mark_, &TSample::Mark_),
          Property::Integer("ReadOnly", &TSample::Gs),
          Property::Object("Inner", &TSample::Inner),
          Property::Method("OnChange"),
      });
  return info;
}

TEST(PropertyInfo, ListsPublishedPropertiesInDeclarationOrder) {
  TSample sample;
  const TPersistent& base = sample;
  std::vector<std::string> names;
  // Reading through a base reference still yields TSample's list, because GetClassInfo is virtual.
  for (const PropertyInfo* prop : base.GetClassInfo().Properties()) names.push_back(prop->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"Caption", "Gs", "Cg", "Visible", "Kind", "Style",
                                             "Color", "Note", "Mark", "ReadOnly", "Inner", "OnChange"}));
}

TEST(PropertyInfo, GetsAndSetsThroughABasePointer) {
  TSample sample;
  TPersistent& obj = sample;
  const ClassInfo& cls = obj.GetClassInfo();
  // Look-up ignores case: "gs" finds Gs, and "CAPTION" finds Caption.
  cls.FindProperty("gs")->SetOrdinal(obj, 12);
  cls.FindProperty("Cg")->SetFloat(obj, 3300.5L);
  cls.FindProperty("Kind")->SetOrdinal(obj, 1);
  // A Boolean is written as an ordinal, and 0 sets it false.
  cls.FindProperty("Visible")->SetOrdinal(obj, 0);
  cls.FindProperty("Note")->SetString(obj, "钢筋");
  cls.FindProperty("Mark")->SetOrdinal(obj, 'Q');
  // The caption is stored trimmed, so "  KZ1 " reads back as "KZ1".
  cls.FindProperty("CAPTION")->SetString(obj, "  KZ1 ");
  EXPECT_EQ(sample.Gs(), 12);
  EXPECT_EQ(sample.Cg(), 3300.5L);
  EXPECT_EQ(sample.Kind(), Shape::Square);
  EXPECT_FALSE(sample.Visible());
  EXPECT_EQ(sample.Note_, "钢筋");
  EXPECT_EQ(sample.Mark_, 'Q');
  EXPECT_EQ(sample.Caption(), "KZ1");
  EXPECT_EQ(cls.FindProperty("Gs")->GetOrdinal(obj), 12);
  EXPECT_EQ(cls.FindProperty("Caption")->GetString(obj), "KZ1");
}

TEST(PropertyInfo, DescribesKindsDefaultsAndConditions) {
  TSample sample;
  const ClassInfo& cls = sample.GetClassInfo();
  const PropertyInfo* visible = cls.FindProperty("Visible");
  // A Boolean reports the Enumeration kind with members False and True, and its default of true
  // becomes ordinal 1.
  EXPECT_EQ(visible->Kind(), PropertyKind::Enumeration);
  EXPECT_EQ(visible->MemberNames(), (std::vector<std::string>{"False", "True"}));
  EXPECT_EQ(visible->Default(), 1);
  // Cg was declared without a default, so none is reported.
  EXPECT_EQ(cls.FindProperty("Cg")->Default(), std::nullopt);
  // Member look-up ignores case, and an unknown member gives nullopt.
  EXPECT_EQ(cls.FindProperty("Kind")->MemberIndex("SKSQUARE"), 1);
  EXPECT_EQ(cls.FindProperty("Kind")->MemberIndex("skOval"), std::nullopt);
  EXPECT_EQ(cls.FindProperty("Color")->TypeName(), "TColor");
  // Color starts at 0, so it is stored until SetColor(7) makes the stored-when check false.
  EXPECT_TRUE(cls.FindProperty("Color")->IsStored(sample));
  sample.SetColor(7);
  EXPECT_FALSE(cls.FindProperty("Color")->IsStored(sample));
  EXPECT_FALSE(cls.FindProperty("ReadOnly")->IsWritable());
  EXPECT_TRUE(cls.FindProperty("Gs")->IsWritable());
  // Writing a property that has no setter throws std::logic_error.
  EXPECT_THROW(cls.FindProperty("ReadOnly")->SetOrdinal(sample, 1), std::logic_error);
  EXPECT_EQ(cls.FindProperty("Missing"), nullptr);
}

TEST(PropertyInfo, ObjectPropertyAssignsIntoTheHeldObject) {
  TSample sample;
  const PropertyInfo* inner = sample.GetClassInfo().FindProperty("Inner");
  EXPECT_EQ(inner->Kind(), PropertyKind::Class);
  EXPECT_EQ(inner->ObjectClass(), &TCapPersistent::StaticClassInfo());
  TPersistent* held = inner->GetObject(sample);
  ASSERT_EQ(held, sample.Inner());
  TCapPersistent temporary;
  temporary.SetCaption("KL2");
  inner->SetObject(sample, &temporary);
  // The owner's pointer stays the same while the temporary's caption is carried into the held
  // object.
  EXPECT_EQ(inner->GetObject(sample), held);  // the owner keeps its object
  EXPECT_EQ(sample.Inner()->Caption(), "KL2");
  inner->SetObject(sample, nullptr);  // nil leaves the held object alone
  EXPECT_EQ(sample.Inner()->Caption(), "KL2");
}

TEST(PropInfoList, FiltersByKindAndFindsCaseInsensitively) {
  TSample sample;
  // AllButMethods drops only OnChange, leaving 11 of the 12 properties.
  TPropInfoList all(sample, PropertyKinds::AllButMethods());
  EXPECT_EQ(all.Count(), 11);
  EXPECT_EQ(all.Items(0).Name(), "Caption");
  ASSERT_NE(all.Find("visible"), nullptr);
  EXPECT_EQ(all.Find("visible")->Name(), "Visible");
  EXPECT_EQ(all.Find("OnChange"), nullptr);
  // The kind set filters the list while keeping declaration order. Caption, Cg and Note are the
  // three entries of kind Float or String.
  TPropInfoList floats(sample, {PropertyKind::Float, PropertyKind::String});
  ASSERT_EQ(floats.Count(), 3);
  EXPECT_EQ(floats.Items(0).Name(), "Caption");
  EXPECT_EQ(floats.Items(1).Name(), "Cg");
  EXPECT_EQ(floats.Items(2).Name(), "Note");
}

// A holder whose object property has its own typed setter, and whose other
// properties use callables.
class THolder : public TRvPersistent {
  VORNAK_CLASS(THolder)

 public:
  using TRvPersistent::TRvPersistent;
  TCapPersistent* Held() const { return held_.get(); }
  // Counts every call, and assigns into the held object only when the value is non-null.
  void SetHeld(const TCapPersistent* value) {
    ++setterCalls;
    if (value) held_->Assign(*value);
  }
  int setterCalls = 0;
  double width = 1.5;

 private:
  std::unique_ptr<TCapPersistent> held_ = std::make_unique<TCapPersistent>(this);
};

// Width is built from lambdas: the getter doubles the field and the setter halves the value, so
// the field always holds half of the published width.
const ClassInfo& THolder::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<THolder, TRvPersistent>(
      "THolder", {
                     Property::Object("Held", &THolder::Held, &THolder::SetHeld),
                     Property::Float<THolder>(
                         "Width", [](const THolder& h) { return h.width * 2; },
                         [](THolder& h, double v) { h.width = v / 2; }),
                 });
  return info;
}

TEST(PropertyInfo, TypedObjectSetterGetsOnlyObjectsOfItsClass) {
  THolder holder;
  const PropertyInfo* held = holder.GetClassInfo().FindProperty("Held");
  TCapPersistent caption;
  caption.SetCaption("L1");
  held->SetObject(holder, &caption);
  EXPECT_EQ(holder.Held()->Caption(), "L1");
  TRvPersistent unrelated;
  held->SetObject(holder, &unrelated);  // not a TCapPersistent: ignored
  held->SetObject(holder, nullptr);     // nil reaches the setter
  // The count is 2, from the TCapPersistent call and the null call; the unrelated object is
  // filtered out before the setter runs.
  EXPECT_EQ(holder.setterCalls, 2);
  EXPECT_EQ(holder.Held()->Caption(), "L1");
}

TEST(PropertyInfo, CallablesServeAsAccessors) {
  THolder holder;
  const PropertyInfo* width = holder.GetClassInfo().FindProperty("width");
  // The field holds 1.5, which the getter doubles to 3.0. Setting 10 then stores 10 / 2 = 5.
  EXPECT_EQ(width->GetFloat(holder), 3.0L);
  width->SetFloat(holder, 10);
  EXPECT_EQ(holder.width, 5.0);
}

// Adds a read-only Extra and republishes Gs with default 3.
class TSampleChild : public TSample {
  VORNAK_CLASS(TSampleChild)

 public:
  using TSample::TSample;
  int32_t Extra() const { return 5; }
};

// Listing Gs again replaces the inherited entry in place rather than adding a second one.
const ClassInfo& TSampleChild::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TSampleChild, TSample>(
      "TSampleChild", {
                          Property::Integer("Extra", &TSampleChild::Extra),
                          Property::Integer("Gs", &TSample::Gs, &TSample::SetGs, 3),
                      });
  return info;
}

TEST(PropertyInfo, DescendantsAddAfterTheBaseAndRepublishInPlace) {
  TSampleChild child;
  const auto& props = child.GetClassInfo().Properties();
  // The 12 inherited entries plus the new Extra make 13. Gs stays at index 1 with the new default
  // 3, and Extra comes last.
  ASSERT_EQ(props.size(), 13u);
  EXPECT_EQ(props[1]->Name(), "Gs");
  EXPECT_EQ(props[1]->Default(), 3);
  EXPECT_EQ(props.back()->Name(), "Extra");
  EXPECT_TRUE(child.InheritsFrom<TSample>());
  EXPECT_TRUE(child.InheritsFrom<TCapPersistent>());
  EXPECT_FALSE(TSample().InheritsFrom<TSampleChild>());
}

TEST(ClassRegistry, CreatesRegisteredClassesByName) {
  RegisterClass<TSample>();
  // Registering the same class a second time is accepted without error.
  RegisterClass<TSample>();  // again: nothing
  // Class-name look-up ignores case.
  std::unique_ptr<TPersistent> obj = CreateObject("tsample", nullptr);
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(obj->ClassName(), "TSample");
  TCapPersistent owner;
  std::unique_ptr<TRvPersistent> owned = CreatePersistent("TCapPersistent", &owner);
  EXPECT_EQ(owned->Owner(), &owner);
  // The test expects "编号" from GetCaption on a freshly created TCapPersistent.
  EXPECT_EQ(owned->GetCaption(), "编号");
}

TEST(ClassRegistry, UnknownClassIsNotFound) {
  EXPECT_EQ(FindClass("TNoSuchThing"), nullptr);
  try {
    CreateObject("TNoSuchThing", nullptr);
    FAIL() << "no exception";
  } catch (const EClassNotFound& e) {
    // The message names the class exactly as it was requested.
    EXPECT_STREQ(e.what(), "Class TNoSuchThing not found");
  }
}

TEST(ClassRegistry, AnotherClassUnderATakenNameIsRefused) {
  // A different class description claims an already registered name. Registration throws
  // EFilerError, and the name still maps to the original class.
  static const ClassInfo impostor =
      ClassInfo::Of<TSampleChild, TSample>("TCapPersistent", {});
  EXPECT_THROW(RegisterClass(impostor), EFilerError);
  EXPECT_EQ(FindClass("TCapPersistent"), &TCapPersistent::StaticClassInfo());
}

}  // namespace
}  // namespace vornak
