// The installed slab editor.
#include "slab/slab_editor_opener.h"

#include <utility>

namespace vornak {
namespace {

// One process-wide opener, built empty on first use and replaced as a whole by
// SetSlabEditorOpener.
SlabEditorOpener& Installed() {
  static SlabEditorOpener opener;
  return opener;
}

}  // namespace

void SetSlabEditorOpener(SlabEditorOpener opener) { Installed() = std::move(opener); }

bool OpenSlabEditor(TGjsjElement_BanLr& element) {
  // Calling an empty std::function throws, so emptiness is tested before the call.
  if (!Installed()) return false;
  Installed()(element);
  return true;
}

}  // namespace vornak
