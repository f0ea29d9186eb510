// TRvPicture: the picture bytes and their binary property.
#include "persist/object/picture.h"

namespace vornak {

const ClassInfo& TRvPicture::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TRvPicture, TPersistent>("TRvPicture");
  return info;
}

void TRvPicture::AssignTo(TPersistent& dest) const {
  // Targets of any other class are left unchanged, as TPersistent::AssignTo allows.
  if (auto* target = dynamic_cast<TRvPicture*>(&dest)) target->data_ = data_;
}

void TRvPicture::DefineProperties(TFiler& filer) {
  // An empty picture writes no Data property. The writer appends the bytes to the buffer it is
  // given, and the reader replaces the held bytes.
  filer.DefineBinaryProperty(
      "Data", [this](std::string_view bytes) { SetData(bytes); },
      [this](std::string& bytes) { bytes += data_; }, !Empty());
}

}  // namespace vornak
