#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/prompts/menurunner.h"

// Popup menus for tests: each is built as the real Qt menu, its entries recorded as the user
// sees them ("text [id]", "[id, greyed]" for a greyed one, a submenu's entries indented by two
// blanks), and an entry is chosen by its text ("Parent/Entry" inside a submenu) from a queue;
// none when the queue is empty or the text is not there. whileOpen runs while it is open.
class ScriptedMenus : public platform::MenuRunner {
public:
    ScriptedMenus();
    ~ScriptedMenus() override;

    quint32 track(const platform::PopupMenu& menu, QObject* owner) override;

    QList<QStringList> shown;
    QStringList choices;
    std::function<void()> whileOpen;
};
