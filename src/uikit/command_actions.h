// QActions built from a command table: one action per row with its object
// name, caption, shortcuts, status tip and checkability; triggering one runs
// the command's id; Apply puts the states a window's Evaluate gave on them.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QObject>
#include <QStringList>
#include <array>
#include <cstddef>
#include <functional>

#include "drawing/command_table.h"
#include "uikit/qt_text.h"

namespace vornak {

template <class Id, size_t N>
class CommandActions {
 public:
  CommandActions(const std::array<CommandRow, N>& rows, QObject& owner, std::function<void(Id)> run) {
    for (size_t i = 0; i < N; ++i) {
      const CommandRow& row = rows[i];
      auto* action = new QAction(ToQ(row.caption), &owner);
      action->setObjectName(ToQ(row.name));
      action->setStatusTip(ToQ(row.hint));
      action->setToolTip(ToQ(row.hint.empty() ? row.caption : row.hint));
      action->setCheckable(row.kind == CommandKind::Check);
      if (!row.shortcut.empty()) {
        QList<QKeySequence> keys;
        for (const QString& key : ToQ(row.shortcut).split(QStringLiteral("; "))) keys << QKeySequence(key);
        action->setShortcuts(keys);
        // Shortcuts act where the widget holding the action has the focus.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
      }
      const Id id = static_cast<Id>(i);
      QObject::connect(action, &QAction::triggered, &owner, [run, id] { run(id); });
      actions_[i] = action;
    }
  }

  QAction* operator[](Id id) const { return actions_[static_cast<size_t>(id)]; }
  const std::array<QAction*, N>& All() const { return actions_; }

  void Apply(const std::array<CommandState, N>& states) {
    for (size_t i = 0; i < N; ++i) {
      actions_[i]->setEnabled(states[i].enabled);
      actions_[i]->setVisible(states[i].visible);
      if (actions_[i]->isCheckable()) actions_[i]->setChecked(states[i].checked);
    }
  }

  // Adds the ids' actions to menu in order; Id::Count stands for a separator.
  template <size_t M>
  void AddTo(QMenu& menu, const std::array<Id, M>& layout) const {
    for (Id id : layout) {
      if (id == Id::Count) menu.addSeparator();
      else menu.addAction((*this)[id]);
    }
  }

 private:
  std::array<QAction*, N> actions_{};
};

}  // namespace vornak
