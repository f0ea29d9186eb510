// The classes of the persistence core that the registry knows from the start.
#include <map>
#include <string>

#include "persist/cap_persistent.h"
#include "persist/class_info.h"
#include "persist/level_item.h"
#include "persist/node_item.h"
#include "persist/picture.h"
#include "persist/rv_list.h"
#include "persist/same_class_list.h"
#include "persist/string_list.h"
#include "persist/text_codec.h"

namespace vornak {

// Each class is keyed by its name in upper case, so a lookup must upper-case the name it searches
// for: "trvlist" and "TRvList" both become "TRVLIST".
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
  // emplace does not overwrite, so a name already in the map keeps its earlier ClassInfo.
  for (const ClassInfo* cls : core) classes.emplace(UpperCaseAscii(cls->Name()), cls);
}

}  // namespace vornak
