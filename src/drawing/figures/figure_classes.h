// Registers the figure model's streamable classes by name (start-up calls
// it once; calling it again does nothing).
#pragma once

namespace vornak {

void RegisterFigureClasses();

}  // namespace vornak
