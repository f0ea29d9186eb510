// The system clipboard through QClipboard and QMimeData.
#include "drawing/ui/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace vornak {
namespace {

QString FormatName(std::string_view format) {
  // The format name is read as UTF-8 with an explicit length.
  return QString::fromUtf8(format.data(), static_cast<qsizetype>(format.size()));
}

}  // namespace

void QtClipboard::Clear() { QGuiApplication::clipboard()->clear(); }

void QtClipboard::SetData(std::string_view format, std::string bytes) {
  auto* data = new QMimeData();
  // setMimeData replaces the whole clipboard, so every format already there is copied first, and a
  // format with the same name is then overwritten by the new bytes.
  if (const QMimeData* old = QGuiApplication::clipboard()->mimeData()) {
    for (const QString& name : old->formats()) data->setData(name, old->data(name));
  }
  data->setData(FormatName(format), QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
  QGuiApplication::clipboard()->setMimeData(data);  // the clipboard takes it
}

bool QtClipboard::HasFormat(std::string_view format) const {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data && data->hasFormat(FormatName(format));
}

std::optional<std::string> QtClipboard::GetData(std::string_view format) const {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  // A missing clipboard or format gives nullopt, which callers can tell apart from an empty
  // payload.
  if (!data || !data->hasFormat(FormatName(format))) return std::nullopt;
  QByteArray bytes = data->data(FormatName(format));
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace vornak
