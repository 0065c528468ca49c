/*
 * Stands in for the notification area while alive. Each request is logged before it is decided. A
 * successful add sets present. modify fails unless present is set, and remove clears it. apply
 * copies only the fields whose flags are set.
 */
#include "tests/support/recordingnotifyicons.h"

using platform::NotifyIconData;

RecordingNotifyIcons::RecordingNotifyIcons() {
    platform::setNotifyIcons(this);
}

RecordingNotifyIcons::~RecordingNotifyIcons() {
    platform::setNotifyIcons(nullptr);
}

void RecordingNotifyIcons::apply(const NotifyIconData& data) {
    if (data.uFlags & NotifyIconData::NIF_ICON) {
        icon = data.hIcon;
        // Appended on every icon flag, even when the id is unchanged.
        pictures << icon;
    }
    if (data.uFlags & NotifyIconData::NIF_TIP) {
        tip = data.szTip;
    }
    // Runs after each applied add or modify, even when neither flag was set.
    if (changed) {
        changed();
    }
}

bool RecordingNotifyIcons::add(const NotifyIconData& data) {
    requests << QStringLiteral("add");
    if (!addSucceeds) {
        return false;
    }
    present = true;
    apply(data);
    return true;
}

bool RecordingNotifyIcons::modify(const NotifyIconData& data) {
    requests << QStringLiteral("modify");
    if (!present) {
        return false;
    }
    apply(data);
    return true;
}

bool RecordingNotifyIcons::remove(const NotifyIconData&) {
    requests << QStringLiteral("delete");
    // Reports whether an icon was there, so a second remove returns false.
    const bool was = present;
    present = false;
    return was;
}
