// Registers the shapes' streamable classes by name, each published variant
// under its own name (start-up calls it once; calling it again does nothing).
#pragma once

namespace vornak {

void RegisterShapeClasses();

}  // namespace vornak
