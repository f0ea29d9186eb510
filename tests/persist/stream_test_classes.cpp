// The published properties of the stream test classes.
#include "stream_test_classes.h"

namespace vornak::test {

// TTestPoint publishes x and y as floats, and the same member pointer serves as both getter and
// setter. The function-local static builds the ClassInfo on the first call, and every later call
// returns that same object.
const ClassInfo& TTestPoint::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TTestPoint, TRvPersistent>(
      "TTestPoint", {Property::Float("x", &TTestPoint::x, &TTestPoint::x),
                     Property::Float("y", &TTestPoint::y, &TTestPoint::y)});
  return info;
}

// CaptionProperty comes first, so a floor's caption is written before its own fields. Chsm is set
// through SetChsm rather than a member pointer, which lets the reader tests record the lock and
// loading state at the moment a value is assigned.
const ClassInfo& TTestFloor::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TTestFloor, TCapPersistent>(
      "TTestFloor", {TCapPersistent::CaptionProperty(), Property::Integer("Csh", &TTestFloor::Csh, &TTestFloor::Csh),
                     Property::String("Chsm", &TTestFloor::Chsm, &TTestFloor::SetChsm),
                     Property::Float("Cg", &TTestFloor::Cg, &TTestFloor::Cg)});
  return info;
}

const ClassInfo& TTestFloorList::StaticClassInfo() {
  // No property list is given here: the list's contents come from its TRvSameClassList base, and
  // its item class and sorting are set in the constructor.
  static const ClassInfo info = ClassInfo::Of<TTestFloorList, TRvSameClassList>("TTestFloorList");
  return info;
}

const ClassInfo& TTestText::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TTestText, TCapPersistent>(
      "TTestText", {Property::String("Text", &TTestText::Text, &TTestText::Text),
                    Property::Object("Font", &TTestText::Font), Property::Object("PPen", &TTestText::PPen),
                    Property::Object("PBrush", &TTestText::PBrush)});
  return info;
}

const ClassInfo& TTestLine::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TTestLine, TCapPersistent>(
      "TTestLine", {TCapPersistent::CaptionProperty(), Property::Object("Qd", &TTestLine::Qd)});
  return info;
}

const ClassInfo& TTestFigures::StaticClassInfo() {
  // Like TTestFloorList, this registers only the class name and parent; its items are written
  // through the TRvUndoSavePersistentList framing.
  static const ClassInfo info = ClassInfo::Of<TTestFigures, TRvUndoSavePersistentList>("TTestFigures");
  return info;
}

const ClassInfo& TTestDoc::StaticClassInfo() {
  using D = TTestDoc;
  // The list order is the order in which the properties are written, as the layout test shows. The
  // trailing arguments are declared defaults: true for Active, 0 for Kind, Options and Cursor, and
  // 'A' for Mark. A value equal to its default is left out, so a fresh document writes no Active.
  // MappedAs makes Color and Cursor appear as identifiers such as clBlue or crHandPoint. Only
  // unmapped values appear as plain numbers.
  static const ClassInfo info = ClassInfo::Of<TTestDoc, TCapPersistent>(
      "TTestDoc",
      {
          TCapPersistent::CaptionProperty(),
          Property::Integer("Version", &D::Version, &D::Version),
          Property::Boolean("Active", &D::Active, &D::Active, true),
          Property::Float("Ratio", &D::Ratio, &D::Ratio),
          Property::String("Title", &D::Title, &D::Title),
          Property::Float("Zero", &D::Zero, &D::Zero),
          Property::String("Note", &D::Note, &D::Note),
          Property::Enumeration("Kind", {"tkPlain", "tkBeam", "tkSlab"}, &D::Kind, &D::Kind, 0),
          Property::Set("Options", {"opA", "opB", "opC"}, &D::Options, &D::Options, 0),
          Property::Integer("Color", &D::Color, &D::Color).MappedAs("TColor"),
          Property::Integer("Cursor", &D::Cursor, &D::Cursor, 0).MappedAs("TCursor"),
          Property::Char("Mark", &D::Mark, &D::Mark, 'A'),
          Property::Object("Floors", &D::Floors),
          Property::Object("Figures", &D::Figures),
          Property::Object("Origin", &D::Origin),
          Property::Object("Cysz", &D::Cysz),
          Property::Object("Pic", &D::Pic),
      });
  return info;
}

bool RegisterTestClasses() {
  // The static bool runs the lambda once, so the fixture's SetUp can call RegisterTestClasses
  // before every test without registering any class twice.
  static const bool registered = [] {
    RegisterClass<TTestPoint>();
    RegisterClass<TTestFloor>();
    RegisterClass<TTestFloorList>();
    RegisterClass<TTestText>();
    RegisterClass<TTestLine>();
    RegisterClass<TTestFigures>();
    RegisterClass<TTestDoc>();
    return true;
  }();
  return registered;
}

}  // namespace vornak::test
