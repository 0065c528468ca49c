#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>

#include "platform/devices/devicetree.h"
#include "platform/process/privatemessage.h"

// The loader's hidden window: it listens under its title for private messages, registers for
// the adapter's interface notices and starts each device's "AutoLoader" command list once per
// arrival.
class CLoaderWnd : public QObject {
    Q_OBJECT
public:
    static const QString kTitle;

    explicit CLoaderWnd(platform::DeviceTree& tree);
    ~CLoaderWnd() override;

    // Makes the window: its title, then OnCreate. False when OnCreate refuses.
    bool Create();
    // Ends the window: OnDestroy, then PostNcDestroy, which deletes it.
    void DestroyWindow();

    int OnCreate();
    virtual void ScanPresentDevices(const QUuid& interfaceClass);
    void HandleInterface(const QString& path, quint32 devNode);
    qintptr WindowProc(quint32 message, quintptr wParam, qintptr lParam);
    void OnDestroy();
    void PostNcDestroy();

    // The interface paths handled since their last arrival, in the order handled.
    QStringList handledPaths;

private:
    platform::DeviceTree& tree_;
    platform::PrivateMessageServer messages_;
};
