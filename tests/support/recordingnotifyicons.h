#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/prompts/notifyicons.h"

// A notification area for tests: what it shows now (the icon, its picture id and tooltip) and
// the requests it was given. Adds fail while addSucceeds is false, as with no tray there.
// changed runs after each change of the picture or tooltip, where the tray repaints its icon.
class RecordingNotifyIcons : public platform::NotifyIcons {
public:
    RecordingNotifyIcons();
    ~RecordingNotifyIcons() override;

    bool add(const platform::NotifyIconData& data) override;
    bool modify(const platform::NotifyIconData& data) override;
    bool remove(const platform::NotifyIconData& data) override;

    bool addSucceeds = true;
    bool present = false;
    int icon = 0;
    QString tip;
    QStringList requests;  // "add", "modify", "delete"
    QList<int> pictures;   // every picture set, in order
    std::function<void()> changed;

private:
    void apply(const platform::NotifyIconData& data);
};
