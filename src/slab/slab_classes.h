// The slab sheet's classes in the class registry (with the drawing
// framework's, the figure model's and the shapes', which its files name).
#pragma once

namespace vornak {

void RegisterSlabClasses();

}  // namespace vornak
