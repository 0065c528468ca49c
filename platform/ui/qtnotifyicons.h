#pragma once

#include <QHash>
#include <QIcon>
#include <QPair>
#include <functional>

#include "platform/prompts/notifyicons.h"

class QSystemTrayIcon;

namespace platform {

// The notification area through Qt's tray icon. An add counts only while a tray is there, but
// the icon is shown anyway: Qt docks it by itself once a tray appears.
class QtNotifyIcons : public NotifyIcons {
public:
    // The picture of an icon resource id.
    using Pictures = std::function<QIcon(int)>;
    explicit QtNotifyIcons(Pictures pictures);
    ~QtNotifyIcons() override;

    bool add(const NotifyIconData& data) override;
    bool modify(const NotifyIconData& data) override;
    bool remove(const NotifyIconData& data) override;

private:
    using Key = QPair<QObject*, quint32>;
    void apply(QSystemTrayIcon* icon, const NotifyIconData& data) const;

    Pictures pictures_;
    QHash<Key, QSystemTrayIcon*> icons_;
};

}  // namespace platform
