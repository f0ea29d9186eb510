// The classes of the persistence core that the registry knows from the start.
#include <map>
#include <string>

#include "persist/object/cap_persistent.h"
#include "persist/object/class_info.h"
#include "persist/object/level_item.h"
#include "persist/object/node_item.h"
#include "persist/object/picture.h"
#include "persist/object/rv_list.h"
#include "persist/object/same_class_list.h"
#include "persist/object/string_list.h"
#include "persist/text/text_codec.h"

namespace vornak {

// Core classes are inserted directly, bypassing RegisterClass's duplicate check, so a repeated
// name would keep its first entry. Classes() calls this only once.
void RegisterCoreClasses(std::map<std::string, const ClassInfo*>& classes) {
  const ClassInfo* core[] = {
      &TRvPersistent::StaticClassInfo(),
      &TCapPersistent::StaticClassInfo(),
      &TRvUndoSavePersistentList::StaticClassInfo(),
      &TRvSamePersistentList::StaticClassInfo(),
      &TRvSameClassList::StaticClassInfo(),
      &TCustomLevelList::StaticClassInfo(),
      &TCustomNodeItem::StaticClassInfo(),
      &TCustomNodeList::StaticClassInfo(),
      &TRvList::StaticClassInfo(),
      &TRvStringList::StaticClassInfo(),
      &TRvPicture::StaticClassInfo(),
  };
  // Keys are upper-cased to match the form FindClass looks up.
  for (const ClassInfo* cls : core) classes.emplace(UpperCaseAscii(cls->Name()), cls);
}

}  // namespace vornak
