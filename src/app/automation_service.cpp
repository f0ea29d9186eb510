// The automation operations on the session bus.
#include "app/automation_service.h"

#include <unistd.h>

#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QTimer>

#include "app/automation_introspection.h"
#include "automation/automation_error.h"
#include "automation/automation_prompt.h"
#include "automation/automation_texts.h"
#include "automation/project_workspace.h"
#include "automation/vornak_app.h"
#include "persist/object/user_prompt.h"
#include "persist/text/format.h"
#include "uikit/qt_text.h"

namespace vornak {
namespace {

namespace texts = automation_texts;

// The interface's methods and the signatures of their arguments.
struct Method {
  const char* name;
  const char* signature;
};
constexpr Method kMethods[] = {
    {"CalcDoc", "s"}, {"OpenDoc", "s"}, {"GetSysData", "s"}, {"SetCsbhk", "ss"}, {"GetPrjData", "s"},
};

const Method* FindMethod(const QString& name) {
  for (const Method& method : kMethods) {
    if (name == QLatin1String(method.name)) return &method;
  }
  return nullptr;
}

QDBusMessage ErrorReply(const QDBusMessage& message, AutomationFailure failure, const std::string& text) {
  return message.createErrorReply(QLatin1String(kAutomationErrorPrefix) + ToQ(FailureName(failure)), ToQ(text));
}

std::string Argument(const QDBusMessage& message, int index) {
  return message.arguments().value(index).toString().toStdString();
}

}  // namespace

AutomationService::AutomationService(TVornakApp& app, ProjectWorkspace& workspace, QObject* parent)
    : QDBusVirtualObject(parent), app_(app), workspace_(workspace), retry_(new QTimer(this)) {
  retry_->setSingleShot(true);
  connect(retry_, &QTimer::timeout, this, &AutomationService::RunNext);
}

AutomationService::~AutomationService() {
  if (!connection_) return;
  connection_->unregisterService(QLatin1String(kAutomationService));
  connection_->unregisterObject(QLatin1String(kAutomationPath));
}

std::optional<QString> AutomationService::Start(QDBusConnection connection) {
  if (!connection.isConnected()) return connection.lastError().message();
  if (!connection.registerVirtualObject(QLatin1String(kAutomationPath), this))
    return connection.lastError().isValid() ? connection.lastError().message() : QLatin1String(kAutomationPath);
  if (!connection.registerService(QLatin1String(kAutomationService))) {
    const QString reason = connection.lastError().isValid()
                               ? connection.lastError().message()
                               : ToQ(Format(texts::kNameTaken, {std::string(kAutomationService)}));
    connection.unregisterObject(QLatin1String(kAutomationPath));
    return reason;
  }
  connection_ = connection;
  return std::nullopt;
}

QString AutomationService::introspect(const QString&) const {
  const QString xml = QString::fromUtf8(kAutomationIntrospection);
  const qsizetype start = xml.indexOf(QLatin1String("<interface"));
  const qsizetype end = xml.lastIndexOf(QLatin1String("</interface>"));
  return start < 0 || end < start ? QString() : xml.mid(start, end - start) + QLatin1String("</interface>\n");
}

bool AutomationService::FromOurUser(const QDBusMessage& message, const QDBusConnection& connection) const {
  QDBusConnectionInterface* bus = connection.interface();
  if (!bus) return false;
  QDBusReply<uint> uid = bus->serviceUid(message.service());
  return uid.isValid() && uid.value() == static_cast<uint>(::getuid());
}

bool AutomationService::handleMessage(const QDBusMessage& message, const QDBusConnection& connection) {
  if (!message.interface().isEmpty() && message.interface() != QLatin1String(kAutomationInterface)) return false;
  const Method* method = FindMethod(message.member());
  if (!method) return false;
  QDBusConnection bus(connection);
  if (message.signature() != QLatin1String(method->signature)) {
    bus.send(message.createErrorReply(QDBusError::InvalidArgs, message.signature()));
  } else if (!FromOurUser(message, connection)) {
    bus.send(ErrorReply(message, AutomationFailure::AccessDenied, std::string(texts::kAccessDenied)));
  } else if (queue_.size() >= kMaxQueued) {
    bus.send(ErrorReply(message, AutomationFailure::Busy, Format(texts::kBusy, {static_cast<int64_t>(queue_.size())})));
  } else {
    message.setDelayedReply(true);
    queue_.push_back({message, bus});
    if (!running_ && !retry_->isActive()) retry_->start(0);
  }
  return true;
}

// One call, then the next after the event loop ran: the program answers
// the user between calls.
void AutomationService::RunNext() {
  if (running_ || queue_.empty()) return;
  if (workspace_.Busy()) {
    retry_->start(kRetryMs);
    return;
  }
  Call call = std::move(queue_.front());
  queue_.pop_front();
  running_ = true;
  QDBusMessage reply = Execute(call.message);
  running_ = false;
  call.connection.send(reply);
  if (!queue_.empty()) retry_->start(0);
}

QDBusMessage AutomationService::Execute(const QDBusMessage& message) {
  // No box may wait for a user while a call runs.
  AutomationPrompt prompt;
  PromptScope scope(prompt);
  const QString member = message.member();
  const std::string file = Argument(message, 0);
  try {
    if (member == QLatin1String("CalcDoc")) return message.createReply(ToQ(app_.CalcDoc(file)));
    if (member == QLatin1String("GetSysData")) return message.createReply(ToQ(app_.GetSysData(file)));
    if (member == QLatin1String("GetPrjData")) return message.createReply(ToQ(app_.GetPrjData(file)));
    if (member == QLatin1String("OpenDoc")) app_.OpenDoc(file);
    else app_.SetCsbhk(file, Argument(message, 1));
    return message.createReply();
  } catch (const AutomationError& e) {
    return ErrorReply(message, e.Failure(), e.what());
  } catch (const std::exception& e) {
    return ErrorReply(message, AutomationFailure::Failed, e.what());
  }
}

}  // namespace vornak
