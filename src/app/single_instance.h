// SingleInstance: one running program per user.  The first instance
// listens on a local socket; a later one hands its first command-line
// argument over and ends.  A lock file stands for the named mutex, so two
// programs starting together do not both become the first.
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
  // name: the channel (the user's id is added, so users do not meet).
  explicit SingleInstance(const QString& name = QStringLiteral("gr0lpsidftxa_FnJelejb"), QObject* parent = nullptr);
  ~SingleInstance() override;

  enum class Role {
    First,       // this process runs the program and receives hand-overs
    HandedOver,  // a running program took the argument: end this process
    TimedOut,    // the lock stayed taken: end without sending anything
  };
  // Hands argument to a running instance, or becomes the receiver.
  Role Start(const QString& argument);
  QString ServerName() const { return serverName_; }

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
