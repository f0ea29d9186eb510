// The printer and clipboard the drawing framework uses now: the "no printer"
// case and an in-memory clipboard until the window layer installs the
// platform's own (not owned; they must outlive their use).
#pragma once

#include "drawing/clipboard.h"
#include "drawing/printer_info.h"

namespace vornak {

PrinterInfo& CurrentPrinter();
// nullptr puts the "no printer" case back.
void SetCurrentPrinter(PrinterInfo* printer);

Clipboard& CurrentClipboard();
// nullptr puts the process's in-memory clipboard back.
void SetCurrentClipboard(Clipboard* clipboard);

// Installs a printer or a clipboard for a scope and puts the previous back.
class PrinterScope {
 public:
  explicit PrinterScope(PrinterInfo& printer) : previous_(&CurrentPrinter()) {
    SetCurrentPrinter(&printer);
  }
  ~PrinterScope() { SetCurrentPrinter(previous_); }
  PrinterScope(const PrinterScope&) = delete;
  PrinterScope& operator=(const PrinterScope&) = delete;

 private:
  PrinterInfo* previous_;
};

class ClipboardScope {
 public:
  explicit ClipboardScope(Clipboard& clipboard) : previous_(&CurrentClipboard()) {
    SetCurrentClipboard(&clipboard);
  }
  ~ClipboardScope() { SetCurrentClipboard(previous_); }
  ClipboardScope(const ClipboardScope&) = delete;
  ClipboardScope& operator=(const ClipboardScope&) = delete;

 private:
  Clipboard* previous_;
};

}  // namespace vornak
