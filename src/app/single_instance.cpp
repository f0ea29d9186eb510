// The local-socket hand-over between instances.
#include "app/single_instance.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <unistd.h>

#include "persist/text/text_codec.h"

namespace vornak {
namespace {

constexpr int kLockWaitMs = 5000;
constexpr int kSocketWaitMs = 3000;
constexpr qsizetype kMaximumArgument = 64 * 1024;  // longer hand-overs are dropped

// The graphical session: its display, as a file-name part.
QString SessionPart() {
  QString display = qEnvironmentVariable("WAYLAND_DISPLAY", qEnvironmentVariable("DISPLAY"));
  display.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
  return display.isEmpty() ? QStringLiteral("console") : display;
}

}  // namespace

std::optional<std::string> HandedOverFileName(const std::string& text) {
  for (std::string_view extension : {".GJW", ".~JW", ".GXW"}) {
    for (size_t at = 1; at + extension.size() <= text.size(); ++at) {
      if (SameText(std::string_view(text).substr(at, extension.size()), extension)) {
        return text.substr(0, at + extension.size());
      }
    }
  }
  return std::nullopt;
}

SingleInstance::SingleInstance(const QString& name, QObject* parent)
    : QObject(parent) {
  // Qt makes the runtime folder private to the user (0700) when it creates
  // it, and refuses one that another user owns.
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  const QDir folder(runtime.isEmpty() ? QDir::tempPath() : runtime);
  QString base = name + QStringLiteral("-") + SessionPart();
  if (runtime.isEmpty()) base += QStringLiteral("-") + QString::number(getuid());  // a shared folder
  serverName_ = folder.filePath(base + QStringLiteral(".socket"));
  lockPath_ = folder.filePath(base + QStringLiteral(".lock"));
  connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::Accept);
}

SingleInstance::~SingleInstance() { server_.close(); }

SingleInstance::Role SingleInstance::Start(const QString& argument) {
  QLockFile lock(lockPath_);
  if (!lock.tryLock(kLockWaitMs)) return Role::TimedOut;
  const QString absolute = argument.isEmpty() ? argument : QFileInfo(argument).absoluteFilePath();
  if (SendTo(absolute)) return Role::HandedOver;
  QLocalServer::removeServer(serverName_);  // a socket left by a crashed program
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  server_.listen(serverName_);
  return Role::First;
}

// The argument as UTF-8 with its length first; the receiver answers "1".
bool SingleInstance::SendTo(const QString& argument) {
  QLocalSocket socket;
  socket.connectToServer(serverName_);
  if (!socket.waitForConnected(kSocketWaitMs)) return false;
  QByteArray bytes = argument.toUtf8();
  QByteArray message = QByteArray::number(bytes.size()) + '\n' + bytes;
  socket.write(message);
  if (!socket.waitForBytesWritten(kSocketWaitMs)) return false;
  if (!socket.waitForReadyRead(kSocketWaitMs)) return false;
  return socket.readAll().toInt() > 0;
}

void SingleInstance::Accept() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      QByteArray data = socket->peek(socket->bytesAvailable());
      qsizetype newline = data.indexOf('\n');
      if (newline < 0) return;
      qsizetype length = data.left(newline).toLongLong();
      if (length < 0 || length > kMaximumArgument) {
        socket->abort();
        return;
      }
      if (data.size() < newline + 1 + length) return;
      socket->readAll();
      socket->write("1");
      socket->flush();
      emit received(QString::fromUtf8(data.mid(newline + 1, length)));
    });
  }
}

}  // namespace vornak
