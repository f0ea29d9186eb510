// The calculation's start-up: what a program calls once, before it reads or
// creates any project.
#pragma once

namespace vornak {

// Registers the project classes (RegisterProjectClasses), then the
// calculation's classes for streaming (entered values, the element kinds,
// the result rows and lists), fills the element-kind registry, installs the
// project's element factory and registers the script routines.  Calling it
// again does nothing.
void RegisterCalcClasses();

}  // namespace vornak
