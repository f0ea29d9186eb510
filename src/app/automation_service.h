// AutomationService: the automation operations on the session bus, as
// org.vornak.Vornak, object /VornakApp, interface
// org.vornak.Vornak.IVornakApp (org.vornak.Vornak.IVornakApp.xml).
//
// Calls are answered later, one at a time and in the order they came: a
// call runs only when the workspace is not busy (library loading, a dialog
// open, a file or a calculation running) and no other call runs.  At most
// kMaxQueued calls wait; one more is answered Busy at once.  Callers of
// another user are refused.  Every failure is an error reply
// org.vornak.Vornak.Error.<Name> with the message.
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <deque>
#include <optional>

class QTimer;

namespace vornak {

class ProjectWorkspace;
class TVornakApp;

inline constexpr const char* kAutomationService = "org.vornak.Vornak";
inline constexpr const char* kAutomationPath = "/VornakApp";
inline constexpr const char* kAutomationInterface = "org.vornak.Vornak.IVornakApp";
inline constexpr const char* kAutomationErrorPrefix = "org.vornak.Vornak.Error.";

class AutomationService : public QDBusVirtualObject {
  Q_OBJECT
 public:
  static constexpr size_t kMaxQueued = 64;
  // How often a waiting call looks whether the workspace is free.
  static constexpr int kRetryMs = 50;

  AutomationService(TVornakApp& app, ProjectWorkspace& workspace, QObject* parent = nullptr);
  ~AutomationService() override;

  // Takes the name and the object on connection; the reason when that
  // failed (no bus, the name taken), and then nothing stays registered.
  std::optional<QString> Start(QDBusConnection connection);
  // The calls waiting.
  size_t Queued() const { return queue_.size(); }

  QString introspect(const QString& path) const override;
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

 private:
  struct Call {
    QDBusMessage message;
    QDBusConnection connection;
  };
  bool FromOurUser(const QDBusMessage& message, const QDBusConnection& connection) const;
  void RunNext();
  QDBusMessage Execute(const QDBusMessage& message);

  TVornakApp& app_;
  ProjectWorkspace& workspace_;
  std::deque<Call> queue_;
  QTimer* retry_;
  bool running_ = false;
  std::optional<QDBusConnection> connection_;  // where the name is held
};

}  // namespace vornak
