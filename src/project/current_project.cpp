// The process-wide project references.
#include "project/current_project.h"

namespace vornak {

namespace {
// The setters only replace the pointer; the object it pointed to is neither freed nor notified.
TGjCustomProject* currentProject = nullptr;  // not owned
TGjCustomProject* systemProject = nullptr;   // not owned
}  // namespace

TGjCustomProject* GetCurrentProject() { return currentProject; }
void SetCurrentProject(TGjCustomProject* project) { currentProject = project; }

// The previous project is saved first so that the destructor can put it back. Nested scopes
// therefore unwind in reverse order, and a SetCurrentProject inside the scope is undone when it
// ends.
CurrentProjectScope::CurrentProjectScope(TGjCustomProject* project) : previous_(currentProject) {
  currentProject = project;
}

CurrentProjectScope::~CurrentProjectScope() { currentProject = previous_; }

TGjCustomProject* GetSystemProject() { return systemProject; }
void SetSystemProject(TGjCustomProject* project) { systemProject = project; }

}  // namespace vornak
