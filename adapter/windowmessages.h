#pragma once

#include <QtGlobal>

// The window messages and device-change events that the adapter's programs handle.
constexpr quint32 WM_QUIT = 0x0012;
constexpr quint32 WM_DEVICECHANGE = 0x0219;

// wParam of WM_DEVICECHANGE.
constexpr quintptr kEventTreeChanged = 0x0007;
constexpr quintptr kEventArrival = 0x8000;
constexpr quintptr kEventRemoveComplete = 0x8004;

// The device type of an interface's event record.
constexpr quint32 kDeviceTypeInterface = 5;
