#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QUuid>

#include "adapter/devbroadcastdeviceinterface.h"
#include "adapter/zeltray/cdeviceentry.h"
#include "adapter/zeltray/cptrdlist.h"
#include "adapter/zeltray/traypicture.h"
#include "platform/devicetree.h"

// The tray's icon object, its device half: the list of the adapter's present devices and what
// is asked of the device tree about them (numbers, values in their hardware keys, names, drive
// letters, problem state), and their stop and restart. One re-entrant lock guards the list.
class CTrayIcon {
public:
    // The icon picture of a stop or restart while it runs.
    static constexpr int kBusyIcon = 150;
    static constexpr quint32 kNoStatus = 0xFFFF;

    explicit CTrayIcon(platform::DeviceTree& tree);
    // Deletes every listed device's "ZELDevIndex" and frees its record.
    virtual ~CTrayIcon();
    CTrayIcon(const CTrayIcon&) = delete;
    CTrayIcon& operator=(const CTrayIcon&) = delete;

    void SetPicture(TrayPicture* picture) { picture_ = picture; }
    QRecursiveMutex& Lock() { return lock_; }
    // The CDeviceEntry records, walked with GetFirst and GetNext.
    CPtrDList& Devices() { return devices_; }

    bool EnumeratePresentDevices();
    void RefreshDevices();
    void OnInterfaceArrival(const DevBroadcastDeviceInterface& record);
    void OnInterfaceRemoveComplete(const DevBroadcastDeviceInterface& record);
    void RefreshDeviceNames();

    quint32 FindDevNodeByInterface(const QUuid& interfaceClass, const QString& path) const;
    bool IsDeviceListed(quint32 devNode);
    CDeviceEntry* FindDeviceByIndex(quint8 number);
    // The lowest number from 1 to 255 that no listed device carries; 0 when all are taken.
    quint8 AllocDeviceIndex();

    quint32 GetProblemCode(quint32 devNode) const;
    QString GetVolumeDriveLetter(quint32 devNode) const;
    QString GetDriveLetters(quint32 devNode) const;
    int CountDrives(quint32 devNode) const;
    // The node's friendly name, else its description, if it fits in length characters with
    // its terminator; otherwise empty text and length 0. Always 1.
    int GetDevNodeDisplayName(quint32 devNode, QString& buffer, qsizetype& length) const;
    QString GetDeviceName(quint32 devNode) const;

    bool EjectDevice(quint8 number);
    int RestartDeviceByIndex(quint8 number);
    int RestartDeviceByDevNode(quint32 devNode);
    int RestartDevice(CDeviceEntry* entry);
    bool RestartInterfaceDevice(const QUuid& interfaceClass, const QString& path);

    quint32 ReadDeviceSettings(quint32 devNode) const;
    bool WriteDeviceIndex(quint32 devNode, quint8 number);
    void DeleteDeviceIndex(quint32 devNode);

protected:
    platform::DeviceTree& tree_;

private:
    // Lists the node; nothing when it is 0, listed already or no number is free.
    bool ListDevice(quint32 devNode, const QUuid& interfaceClass, const QString& path);
    QStringList DriveLetterWalk(quint32 devNode, int depth) const;
    QString ChildOrOwnName(quint32 devNode, quint32 child) const;
    // Shows the busy picture while the action runs, then the picture it found.
    template <typename Action>
    auto WithBusyIcon(Action action);

    CPtrDList devices_;
    QRecursiveMutex lock_;
    TrayPicture* picture_ = nullptr;
};

// Trailing blanks removed.
QString TrimRight(const QString& text);
