#include "adapter/zelloader/cloaderwnd.h"

#include <QCoreApplication>

#include "adapter/adapterinterfaceguid.h"
#include "adapter/devbroadcastdeviceinterface.h"
#include "adapter/devicekey.h"
#include "adapter/devicenotify.h"
#include "adapter/zelloader/startprogram.h"
#include "platform/machine/ansicodec.h"
#include "platform/process/commandline.h"

namespace {

// "AutoLoader" is read into 260 bytes; an item's expansion may fill 259 characters.
constexpr qsizetype kValueBuffer = 260;
constexpr qsizetype kLongestCommand = 259;

// The value's bytes up to its terminator as text, whatever its type.
QString AsText(const platform::RegValue& value) {
    const platform::AnsiCodec codec = platform::AnsiCodec::system();
    QByteArray bytes = value.ansiData(codec.codePage());
    const qsizetype end = bytes.indexOf('\0');
    return codec.decode(end < 0 ? bytes : bytes.first(end));
}

QString TrimLeft(const QString& text) {
    qsizetype start = 0;
    while (start < text.size() && text[start].isSpace()) {
        ++start;
    }
    return text.sliced(start);
}

}  // namespace

const QString CLoaderWnd::kTitle = QStringLiteral("ZEL Auto Loader");

CLoaderWnd::CLoaderWnd(platform::DeviceTree& tree) : tree_(tree) {}

CLoaderWnd::~CLoaderWnd() = default;

bool CLoaderWnd::Create() {
    // A window that cannot be found by its title still does its work. Other programs may only
    // end it: a device change carries the address of its record, which no other process has.
    messages_.listen(kTitle);
    connect(&messages_, &platform::PrivateMessageServer::received, this, [](quint32 message) {
        if (message == WM_QUIT) {
            QCoreApplication::exit(0);
        }
    });
    return OnCreate() == 0;
}

int CLoaderWnd::OnCreate() {
    const bool registered =
        RegisterInterfaceNotification(tree_, AdapterInterfaceGuid, this,
                                      [this](quint32 message, quintptr wParam, qintptr lParam) {
                                          return WindowProc(message, wParam, lParam);
                                      });
    if (!registered) {
        return -1;
    }
    ScanPresentDevices(AdapterInterfaceGuid);
    return 0;
}

void CLoaderWnd::ScanPresentDevices(const QUuid& interfaceClass) {
    for (const platform::DeviceInterface& found : tree_.interfaces(interfaceClass, true)) {
        HandleInterface(found.path, found.devNode);
    }
}

void CLoaderWnd::HandleInterface(const QString& path, quint32 devNode) {
    if (handledPaths.contains(path, Qt::CaseInsensitive)) {
        return;
    }
    // Before anything is read: a device without a list is not looked at again until it leaves.
    handledPaths << path;
    const std::optional<platform::RegKey> key =
        OpenDeviceKey(tree_, devNode, platform::RegKey::Access::Read);
    const std::optional<platform::RegValue> value =
        key ? key->value(QStringLiteral("AutoLoader"), kValueBuffer) : std::nullopt;
    if (!value) {
        return;
    }
    for (const QString& item : AsText(*value).split(u',', Qt::SkipEmptyParts)) {
        const QString expanded = platform::commandline::expandEnvironment(item);
        // Never started cut short.
        if (expanded.size() <= kLongestCommand) {
            StartProgram(TrimLeft(expanded));
        }
    }
}

qintptr CLoaderWnd::WindowProc(quint32 message, quintptr wParam, qintptr lParam) {
    const auto* record = reinterpret_cast<const DevBroadcastDeviceInterface*>(lParam);
    if (message == WM_DEVICECHANGE && record && record->deviceType == kDeviceTypeInterface) {
        if (wParam == kEventRemoveComplete) {
            handledPaths.removeIf([record](const QString& handled) {
                return handled.compare(record->name, Qt::CaseInsensitive) == 0;
            });
        } else if (wParam == kEventArrival) {
            for (const platform::DeviceInterface& found :
                 tree_.interfaces(record->classGuid, false)) {
                if (found.path.compare(record->name, Qt::CaseInsensitive) == 0) {
                    HandleInterface(record->name, found.devNode);
                    break;
                }
            }
        }
    }
    return 0;
}

void CLoaderWnd::DestroyWindow() {
    OnDestroy();
    PostNcDestroy();
}

void CLoaderWnd::OnDestroy() {
    QCoreApplication::exit(0);
}

void CLoaderWnd::PostNcDestroy() {
    delete this;
}
