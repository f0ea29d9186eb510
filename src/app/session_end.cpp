// The session's end: logout and SIGTERM take the auto-backup first.
#include "app/session_end.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace vornak {
namespace {

// The pair's write end for the handler; one watch at a time.
int signalPair[2] = {-1, -1};
struct sigaction previousAction {};

void OnTerminate(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] ssize_t written = ::write(signalPair[0], &byte, 1);
  errno = saved;
}

void EndBySignal() {
  std::signal(SIGTERM, SIG_DFL);
  std::raise(SIGTERM);
}

}  // namespace

SessionEndWatch::SessionEndWatch(std::function<void()> backup, std::function<void()> terminated, QObject* parent)
    : QObject(parent), backup_(std::move(backup)), terminated_(terminated ? std::move(terminated) : EndBySignal) {
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    connect(app, &QGuiApplication::commitDataRequest, this, [this] { backup_(); });
  }
  if (signalPair[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPair) != 0) {
    return;  // no SIGTERM watch: the signal keeps its default action
  }
  notifier_ = new QSocketNotifier(signalPair[1], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &SessionEndWatch::SignalArrived);
  struct sigaction action {};
  action.sa_handler = OnTerminate;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, &previousAction);
}

SessionEndWatch::~SessionEndWatch() {
  if (!notifier_) return;
  sigaction(SIGTERM, &previousAction, nullptr);
  delete notifier_;
  for (int& end : signalPair) {
    ::close(end);
    end = -1;
  }
}

void SessionEndWatch::SignalArrived() {
  char bytes[16];
  while (::read(signalPair[1], bytes, sizeof bytes) > 0) {
  }
  backup_();
  terminated_();
}

}  // namespace vornak
