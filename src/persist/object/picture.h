// TRvPicture: a picture kept as the opaque bytes of its stored form, streamed
// as its own binary property "Data" (written only when it holds a picture).
#pragma once

#include <string>
#include <string_view>

#include "persist/object/class_info.h"

namespace vornak {

class TRvPicture : public TPersistent {
  VORNAK_CLASS(TRvPicture)

 public:
  TRvPicture() = default;

  const std::string& Data() const { return data_; }
  void SetData(std::string_view bytes) { data_.assign(bytes); }
  bool Empty() const { return data_.empty(); }
  void Clear() { data_.clear(); }

  // Another TRvPicture gets a copy of the bytes.
  void AssignTo(TPersistent& dest) const override;
  void DefineProperties(TFiler& filer) override;

 private:
  std::string data_;
};

}  // namespace vornak
