// The current project: a process-wide reference to the project of the active
// window (never owned), read by calculation settings, library look-ups and
// bar-number labels; and the system library's project once it is loaded.
#pragma once

namespace vornak {

class TGjCustomProject;

TGjCustomProject* GetCurrentProject();
void SetCurrentProject(TGjCustomProject* project);

// Makes a project current for a scope and puts the previous one back.
class CurrentProjectScope {
 public:
  explicit CurrentProjectScope(TGjCustomProject* project);
  ~CurrentProjectScope();
  CurrentProjectScope(const CurrentProjectScope&) = delete;
  CurrentProjectScope& operator=(const CurrentProjectScope&) = delete;

 private:
  TGjCustomProject* previous_;
};

// The system library's project (not owned); null until it is loaded.
TGjCustomProject* GetSystemProject();
void SetSystemProject(TGjCustomProject* project);

}  // namespace vornak
