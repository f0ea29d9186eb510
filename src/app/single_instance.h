// SingleInstance: one running program per user and session.  The first
// instance listens on a local socket in the user's runtime folder
// ($XDG_RUNTIME_DIR, private to the user); a later one hands its first
// command-line argument over, as an absolute path, and ends.  A lock file
// beside the socket serialises the check and the listening, so two
// programs starting together do not both become the first; a socket left
// by a crashed program is removed.
#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <optional>
#include <string>

namespace vornak {

// The file to open from a handed-over argument: the text cut after the
// first ".GJW", else ".~JW", else ".GXW" (letter case ignored) found beyond
// the first character; nothing when none is there.
std::optional<std::string> HandedOverFileName(const std::string& text);

class SingleInstance : public QObject {
  Q_OBJECT
 public:
  // name: the channel (the session's display is added, so sessions of
  // one user do not meet; the folder keeps users apart).
  explicit SingleInstance(const QString& name = QStringLiteral("gr0lpsidftxa_FnJelejb"), QObject* parent = nullptr);
  ~SingleInstance() override;

  enum class Role {
    First,       // this process runs the program and receives hand-overs
    HandedOver,  // a running program took the argument: end this process
    TimedOut,    // the lock stayed taken: end without sending anything
  };
  // Hands argument to a running instance, or becomes the receiver.  A
  // relative path is made absolute against this process's folder first.
  Role Start(const QString& argument);
  // The socket's full path.
  QString ServerName() const { return serverName_; }
  // False when the receiver could not listen (another program's socket
  // in the way): the program runs alone without hand-overs.
  bool Listening() const { return server_.isListening(); }

 signals:
  // A later instance handed its argument over (the receiver answered 1).
  void received(const QString& argument);

 private:
  bool SendTo(const QString& argument);
  void Accept();

  QString serverName_;
  QString lockPath_;
  QLocalServer server_;
};

}  // namespace vornak
