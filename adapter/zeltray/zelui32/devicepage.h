#pragma once

#include <QString>
#include <QWidget>

class QCheckBox;

// The library's one page: the device's name, instance id and number, and a box that hides it
// from the tray (bit 0 of "ZELSettings" in its hardware key). The box is written when the sheet
// is confirmed (OK or Apply), and the tray is then told to refresh.
class DevicePage : public QWidget {
    Q_OBJECT
public:
    DevicePage(const QString& instanceId, const QString& name);

protected:
    bool event(QEvent* e) override;

private:
    void writeHidden(bool hide);

    QString keyPath_;
    QCheckBox* hideBox_;
};
