// The current printer and clipboard.
#include "drawing/drawing_services.h"

namespace vornak {
namespace {

// Function-local statics are built on first use and live until the process ends, so references
// returned by the current getters stay valid.
NoPrinter& DefaultPrinter() {
  static NoPrinter printer;
  return printer;
}

MemoryClipboard& DefaultClipboard() {
  static MemoryClipboard clipboard;
  return clipboard;
}

// Installed objects are not owned; while a pointer is null, its getter returns the default.
PrinterInfo* currentPrinter = nullptr;
Clipboard* currentClipboard = nullptr;

}  // namespace

PrinterInfo& CurrentPrinter() { return currentPrinter ? *currentPrinter : DefaultPrinter(); }

void SetCurrentPrinter(PrinterInfo* printer) { currentPrinter = printer; }

Clipboard& CurrentClipboard() {
  return currentClipboard ? *currentClipboard : DefaultClipboard();
}

void SetCurrentClipboard(Clipboard* clipboard) { currentClipboard = clipboard; }

}  // namespace vornak
