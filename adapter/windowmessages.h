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

// The tray's own messages: three that other programs may send, and its icon's.
constexpr quint32 WM_USER = 0x0400;
constexpr quint32 WM_TRAY_REFRESH = 0x0401;
constexpr quint32 WM_TRAY_RESTART_DEVNODE = 0x0402;
constexpr quint32 WM_TRAY_RESTART_INDEX = 0x0403;
constexpr quint32 WM_TRAY_ICON = 0x040A;

// The icon's mouse messages.
constexpr quint32 WM_LBUTTONUP = 0x0202;
constexpr quint32 WM_RBUTTONUP = 0x0205;
