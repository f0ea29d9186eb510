// Who edits a graphic slab element's sheet: the desktop installs its slab
// editor window; without one (the command line, tests) nothing opens.
#pragma once

#include <functional>

namespace vornak {

class TGjsjElement_BanLr;

using SlabEditorOpener = std::function<void(TGjsjElement_BanLr&)>;

// Installs the opener (an empty one uninstalls it).
void SetSlabEditorOpener(SlabEditorOpener opener);
// Opens the editor on the element's sheet; false without an opener.
bool OpenSlabEditor(TGjsjElement_BanLr& element);

}  // namespace vornak
