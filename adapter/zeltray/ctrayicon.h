#pragma once

#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>

#include "adapter/devbroadcastdeviceinterface.h"
#include "adapter/zeltray/cdeviceentry.h"
#include "adapter/zeltray/cmenuitementry.h"
#include "adapter/zeltray/cptrdlist.h"
#include "adapter/zeltray/traypicture.h"
#include "platform/devices/devicetree.h"
#include "platform/prompts/notifyicondata.h"
#include "platform/prompts/popupmenu.h"
#include "platform/prompts/propsheetheader.h"

// The tray's icon object. Its device half: the list of the adapter's present devices and what
// is asked of the device tree about them (numbers, values in their hardware keys, names, drive
// letters, problem state), and their stop and restart; one re-entrant lock guards the list.
// Its icon half: the notification-area icon, its picture and tooltip, its two menus and the
// devices' property pages.
class CTrayIcon : public TrayPicture {
public:
    static constexpr int kAppIcon = 128;
    static constexpr int kDrivesIcon = 145;
    static constexpr int kNoDrivesIcon = 146;
    // The icon picture of a stop or restart while it runs.
    static constexpr int kBusyIcon = 150;
    static constexpr quint32 kNoStatus = 0xFFFF;

    explicit CTrayIcon(platform::DeviceTree& tree);
    // Deletes every listed device's "ZELDevIndex" and frees its record, then takes the icon out.
    ~CTrayIcon() override;
    CTrayIcon(const CTrayIcon&) = delete;
    CTrayIcon& operator=(const CTrayIcon&) = delete;

    void SetPicture(TrayPicture* picture) { picture_ = picture; }
    QRecursiveMutex& Lock() { return lock_; }
    // The CDeviceEntry records, walked with GetFirst and GetNext.
    CPtrDList& Devices() { return devices_; }

    // The icon half (ctrayiconarea.cpp, ctrayiconstate.cpp, ctrayiconmenus.cpp).
    bool Create(QObject* owner, quint32 callbackMessage, const QString& tip, int icon, quint32 id);
    void AddIcon(QObject* window, quint32 callbackMessage, const QString& tip, int icon,
                 quint32 id);
    bool IsIconAdded() const { return iconAdded_; }
    bool IsHidden() const { return hidden_; }
    void HideIcon();
    void ShowIcon();
    void RemoveIcon();
    bool SetIcon(int icon);
    void SetIconById(int id) override;
    int CurrentIconId() const override { return GetIcon(); }
    int GetIcon() const { return enabled_ ? record_.hIcon : 0; }
    bool SetTooltipText(const QString& text);
    QString LoadLanguageString(int message) const;
    bool UpdateTrayState();
    // The visibility rule: hides the icon when no listed device is visible, shows it again
    // when one is.
    void ApplyVisibility();
    int OnTrayNotification(quintptr id, qintptr mouseMessage);
    void BuildRemoveMenu(CPtrDList& items);
    void BuildDeviceMenu(CPtrDList& items);
    std::unique_ptr<platform::PopupMenu> FillMenu(CPtrDList& items);
    void FreeMenuItems(CPtrDList& items);
    int InsertMenuItem(platform::PopupMenu& menu, quint32 position, quint32 state,
                       const QString& text);
    int InsertSubMenuItem(platform::PopupMenu& menu, quint32 position, quint32 state,
                          const QString& text, std::shared_ptr<platform::PopupMenu> submenu);
    int RegisterDeviceNotify();
    int ClearDeviceNotify();
    // The device's property pages from the page library (ctrayiconpages.cpp).
    bool ShowDeviceProperties(quint8 number);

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
    // A modify request for the record's fields named.
    bool ModifyRecord(quint32 fields);
    void FillRecord(QObject* owner, quint32 callbackMessage, const QString& tip, int icon,
                    quint32 id);
    // The target of a device for its letters and problem state: its first child, else itself.
    quint32 Target(quint32 devNode) const;
    // Opens the menu of the kind, waits for the choice and acts on it.
    void TrackMenu(bool left);
    // Whether the device still stands under the number that the chosen item carried.
    bool StillListed(quint8 number, quint32 devNode);
    // Pages collected into the header while the library is loaded.
    bool CollectPages(const CDeviceEntry& entry, platform::PropSheetHeader& header);

    CPtrDList devices_;
    QRecursiveMutex lock_;
    TrayPicture* picture_;  // the icon itself unless SetPicture names another

    bool enabled_ = false;
    bool iconAdded_ = false;
    bool hidden_ = false;
    platform::NotifyIconData record_;
    bool notifyRegistered_ = false;
};

// The add-page callback handed to the page library: lParam is the PropSheetHeader.
int AddPropSheetPageProc(void* page, intptr_t lParam);

// Trailing blanks removed.
QString TrimRight(const QString& text);
