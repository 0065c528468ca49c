#pragma once

#include <QObject>
#include <QUuid>
#include <functional>

#include "platform/devices/devicetree.h"

// A window's procedure as the device notices reach it: (message, wParam, lParam).
using WindowProcedure = std::function<qintptr(quint32, quintptr, qintptr)>;

// Registers the window for the device-interface notices of the class: each arrival and
// removal reaches the procedure as WM_DEVICECHANGE with its event and the address of a
// DevBroadcastDeviceInterface in lParam, every other change of the tree with event 7 and
// lParam 0. False when the tree cannot tell changes.
bool RegisterInterfaceNotification(platform::DeviceTree& tree, const QUuid& interfaceClass,
                                   QObject* window, WindowProcedure procedure);
