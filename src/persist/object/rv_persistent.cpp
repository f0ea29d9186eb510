// TRvPersistent: the default behaviour of the root data class.
#include "persist/object/rv_persistent.h"

#include "persist/object/loading.h"
#include "persist/stream/value_stream.h"

namespace vornak {

const ClassInfo& TRvPersistent::StaticClassInfo() {
  static const ClassInfo info = ClassInfo::Of<TRvPersistent, TPersistent>("TRvPersistent");
  return info;
}

// The same "P" property as TRvList: the reader and the writer go through the virtual ReadData and
// WriteData.
void TRvPersistent::DefineProperties(TFiler& filer) {
  filer.DefineProperty(
      "P", [this](ValueReader& reader) { ReadData(reader); },
      [this](ValueWriter& writer) { WriteData(writer); }, true);
}

// By default an object stores no snapshot fields, so a base object reads and writes zero bytes.
void TRvPersistent::ReadData(ValueReader&) {}

void TRvPersistent::WriteData(ValueWriter&) const {}

void TRvPersistent::Changed() {
  // While loading nothing fires. Loaded calls Changed again once the object is filled.
  if (IsLoading()) return;
  Changing();
  NotifyChanged();
}

bool TRvPersistent::CanSetCaption(std::string&) { return true; }

int32_t TRvPersistent::GetEditInfo(int32_t, TEditInfo& info) const {
  // Resets both outputs, so a caller never sees stale values in info. The 0 return goes with Kind
  // 0.
  info.Kind = 0;
  info.Text.clear();
  return 0;
}

}  // namespace vornak
