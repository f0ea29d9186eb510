// A PDF file in memory on cairo's PDF surface.
#include "reports/pdf/pdf_document.h"

#include <cairo-pdf.h>

#include <algorithm>

#include "persist/containers/container_errors.h"
#include "persist/containers/container_text.h"
#include "reports/pdf/cairo_canvas.h"
#include "reports/pdf/pdf_texts.h"
#include "reports/pdf/valid_utf8.h"

namespace vornak {
namespace {

constexpr double kPointsPerTenthMm = 72 / 254.0;

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

[[noreturn]] void Fail(cairo_status_t status) {
  throw EFileError(container_text::Format(pdf_texts::kPdfFailed, cairo_status_to_string(status)));
}

}  // namespace

struct PdfDocument::Impl {
  std::string bytes;
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  std::unique_ptr<CairoCanvas> canvas;

  ~Impl() {
    canvas.reset();
    if (cr) cairo_destroy(cr);
    if (surface) cairo_surface_destroy(surface);
  }
};

PdfDocument::PdfDocument(PaperSize paper) : impl_(std::make_unique<Impl>()) {
  const double width = std::max(1.0, static_cast<double>(paper.width) * kPointsPerTenthMm);
  const double height = std::max(1.0, static_cast<double>(paper.height) * kPointsPerTenthMm);
  impl_->surface = cairo_pdf_surface_create_for_stream(AppendBytes, &impl_->bytes, width, height);
  cairo_pdf_surface_set_metadata(impl_->surface, CAIRO_PDF_METADATA_CREATOR, pdf_texts::kPdfCreator);
  impl_->cr = cairo_create(impl_->surface);
  impl_->canvas = std::make_unique<CairoCanvas>(impl_->cr);
}

PdfDocument::~PdfDocument() = default;

void PdfDocument::SetTitle(const std::string& title) {
  cairo_pdf_surface_set_metadata(impl_->surface, CAIRO_PDF_METADATA_TITLE, ValidUtf8(title).c_str());
}

Canvas& PdfDocument::PageCanvas() { return *impl_->canvas; }

void PdfDocument::NewPage() {
  cairo_show_page(impl_->cr);
  impl_->canvas->ApplyState();
}

std::string PdfDocument::Finish() {
  if (!impl_->cr) Fail(CAIRO_STATUS_SURFACE_FINISHED);
  const cairo_status_t drawing = cairo_status(impl_->cr);
  impl_->canvas.reset();
  cairo_destroy(impl_->cr);
  impl_->cr = nullptr;
  cairo_surface_finish(impl_->surface);
  const cairo_status_t writing = cairo_surface_status(impl_->surface);
  if (drawing != CAIRO_STATUS_SUCCESS) Fail(drawing);
  if (writing != CAIRO_STATUS_SUCCESS) Fail(writing);
  return std::move(impl_->bytes);
}

}  // namespace vornak
