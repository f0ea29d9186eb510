// The framework's classes in the class registry.
#include "drawing/drawing_classes.h"

#include "drawing/custom_project.h"
#include "drawing/data_list.h"
#include "drawing/document.h"
#include "drawing/index_def_list.h"
#include "drawing/indexed_doc_item.h"
#include "drawing/node_doc_item.h"
#include "persist/object/class_registry.h"

namespace vornak {

// Calls RegisterClass once for each of eight framework classes, from TDocument and TDocItem to
// TNodeDocItem, so that the class registry knows them; run it before asking the registry for any
// of them.
void RegisterDrawingClasses() {
  RegisterClass<TDocument>();
  RegisterClass<TDocItem>();
  RegisterClass<TCustomIndexedDocItem>();
  RegisterClass<TDataList>();
  RegisterClass<TIndexCapPersistent>();
  RegisterClass<TIndexDefList>();
  RegisterClass<TCustomProject>();
  RegisterClass<TNodeDocItem>();
}

}  // namespace vornak
