// The project file header.
#include "project/sys_head_data.h"

#include "persist/stream/value_stream.h"

namespace vornak {

// Builds the class description once, on the first call, publishing Password and DocVersion through
// their getters and setters, with TRvPersistent as the parent class.
const ClassInfo& TSysHeadData::StaticClassInfo() {
  using H = TSysHeadData;
  static const ClassInfo info = ClassInfo::Of<H, TRvPersistent>(
      "TSysHeadData", {Property::String("Password", &H::Password, &H::SetPassword),
                       Property::String("DocVersion", &H::DocVersion, &H::SetDocVersion)});
  return info;
}

TSysHeadData::TSysHeadData(TRvPersistent* owner) : TRvPersistent(owner) {}

void TSysHeadData::AssignTo(TPersistent& dest) const {
  auto* target = dynamic_cast<TSysHeadData*>(&dest);
  // A destination of any other class is handed to the base class's copy instead.
  if (!target) return TRvPersistent::AssignTo(dest);
  target->Password_ = Password_;
  target->DocVersion_ = DocVersion_;
}

// The order here (base data, Password, DocVersion) must match ReadData exactly; swapping either
// side makes every later value misread.
void TSysHeadData::WriteData(ValueWriter& writer) const {
  TRvPersistent::WriteData(writer);
  writer.WriteString(Password_);
  writer.WriteString(DocVersion_);
}

void TSysHeadData::ReadData(ValueReader& reader) {
  TRvPersistent::ReadData(reader);
  Password_ = reader.ReadString();
  DocVersion_ = reader.ReadString();
}

}  // namespace vornak
