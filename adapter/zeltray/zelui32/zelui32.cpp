/*
 * Exported entry the property-sheet host calls for a device's advanced properties, adding one
 * DevicePage.
 */
#include <QString>

#include "adapter/zeltray/proppagerequest.h"
#include "adapter/zeltray/zelui32/devicepage.h"

namespace {
QString Text(const uint16_t* text) {
    // Null gives an empty text; otherwise the text is read up to its terminating zero.
    return text ? QString::fromUtf16(reinterpret_cast<const char16_t*>(text)) : QString();
}
}  // namespace

extern "C" __attribute__((visibility("default"))) int EnumPropPages(
    SP_PROPSHEETPAGE_REQUEST* request, LPFNADDPROPSHEETPAGE addPage, intptr_t lParam) {
    if (!request || request->PageRequested != SPPSR_ENUM_ADV_DEVICE_PROPERTIES ||
        !request->DeviceInfoData) {
        return 0;
    }
    const SP_DEVINFO_DATA& device = *request->DeviceInfoData;
    auto* page = new DevicePage(Text(device.InstanceId), Text(device.DeviceName));
    // A refused page is deleted here; 1 means one page was added.
    if (!addPage(static_cast<QObject*>(page), lParam)) {
        delete page;
        return 0;
    }
    return 1;
}
