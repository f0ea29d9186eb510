// SessionEndWatch: the desktop session ending under the program.  A logout
// asks the program to commit its data (QGuiApplication::commitDataRequest)
// and a shutdown sends SIGTERM; either way the open projects get their
// auto-backup (".$$$") first, so the next start offers them back.  The
// signal reaches the event loop through a socket pair (a signal handler may
// only write a byte); after the backup the process ends by the signal's
// default action, as it would have without the watch.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace vornak {

class SessionEndWatch : public QObject {
  Q_OBJECT
 public:
  // backup: takes the auto-backup now.  terminated: what follows the backup
  // on SIGTERM (default: the signal's default action on this process).
  explicit SessionEndWatch(std::function<void()> backup, std::function<void()> terminated = {},
                           QObject* parent = nullptr);
  // The previous SIGTERM disposition comes back.
  ~SessionEndWatch() override;

  // True when SIGTERM is watched (the socket pair could be made).
  bool WatchesSignal() const { return notifier_ != nullptr; }

 private:
  void SignalArrived();

  std::function<void()> backup_;
  std::function<void()> terminated_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace vornak
