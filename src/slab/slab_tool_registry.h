// The slab editor's tools, registered in a slab document.
#pragma once

namespace vornak {

class TDocument;

// Registers every tool of the slab editor ("TWdbxLia=梁", ...), in the
// editor's order.
void RegisterSlabTools(TDocument& doc);

}  // namespace vornak
