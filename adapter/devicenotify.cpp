/*
 * Turns the device tree's change callbacks into window-message calls. A tree change becomes event
 * 7 with lParam 0, and an arrival or removal becomes its event with a record whose address travels
 * in lParam.
 */
#include "adapter/devicenotify.h"

#include "adapter/devbroadcastdeviceinterface.h"

bool RegisterInterfaceNotification(platform::DeviceTree& tree, const QUuid& interfaceClass,
                                   QObject* window, WindowProcedure procedure) {
    using Kind = platform::DeviceChange::Kind;
    return tree.registerReceiver(
        interfaceClass, window, [procedure](const platform::DeviceChange& change) {
            if (change.kind == Kind::TreeChanged) {
                procedure(WM_DEVICECHANGE, kEventTreeChanged, 0);
                return;
            }
            // The record lives only for this call, so the procedure must copy whatever it keeps
            // before it returns.
            const DevBroadcastDeviceInterface record{32, kDeviceTypeInterface, 0,
                                                     change.interfaceClass, change.path};
            // Any kind that is neither a tree change nor an arrival reaches the procedure as a
            // removal.
            procedure(WM_DEVICECHANGE,
                      change.kind == Kind::Arrival ? kEventArrival : kEventRemoveComplete,
                      reinterpret_cast<qintptr>(&record));
        });
}
