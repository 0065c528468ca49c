/*
 * Shows a device's property pages supplied by a shared library. ShowDeviceProperties first checks
 * that the device's node is still among its class's interfaces. CollectPages loads the library and
 * fills a device record and a sheet header. It then has the library's EnumPropPages hand pages to
 * AddPropSheetPageProc, which files them in the header. The sheet is shown only when the library
 * reports delivery.
 */
#include <QObject>
#include <memory>

#include "adapter/zeltray/ctrayicon.h"
#include "adapter/zeltray/proppagerequest.h"
#include "platform/process/sharedlibrary.h"
#include "platform/prompts/propertysheets.h"

using platform::PropSheetHeader;

// lParam is the header. At kMaxPages it returns 0, leaving the page with the library. A null page
// is written to the free slot but not counted, so the next page takes that slot.
int AddPropSheetPageProc(void* page, intptr_t lParam) {
    auto* header = reinterpret_cast<PropSheetHeader*>(lParam);
    if (header->nPages >= PropSheetHeader::kMaxPages) {
        return 0;
    }
    header->phpage[header->nPages] = page;
    if (page) {
        ++header->nPages;
    }
    return 1;
}

bool CTrayIcon::ShowDeviceProperties(quint8 number) {
    const CDeviceEntry* entry = FindDeviceByIndex(number);
    if (!entry) {
        return false;
    }
    for (const platform::DeviceInterface& found : tree_.interfaces(entry->interfaceClass, false)) {
        if (found.devNode == entry->devNode) {
            // A fresh header per call, so no page count carries over between devices.
            PropSheetHeader header;
            return CollectPages(*entry, header);
        }
    }
    return false;
}

bool CTrayIcon::CollectPages(const CDeviceEntry& entry, PropSheetHeader& header) {
    const std::unique_ptr<platform::SharedLibrary> library =
        platform::SharedLibrary::load(QStringLiteral("ZELUI32.DLL"));
    const auto enumPages =
        reinterpret_cast<LPFNENUMPROPPAGES>(library ? library->resolve("EnumPropPages") : nullptr);
    // A missing library or export returns false before the header is filled.
    if (!enumPages) {
        return false;
    }
    header.dwSize = 52;
    header.dwFlags = PropSheetHeader::PSH_PROPTITLE | PropSheetHeader::PSH_USEHICON;
    header.hwndParent = record_.hWnd;
    header.hIcon = record_.hIcon;
    header.pszCaption = GetDeviceName(entry.devNode);
    // The instance id and the caption live in a local and in the header, so their UTF-16 pointers
    // stay valid through the enumeration call.
    const QString instanceId = tree_.instanceId(entry.devNode).value_or(QString());
    const QByteArray guid = entry.interfaceClass.toRfc4122();
    SP_DEVINFO_DATA device{sizeof(SP_DEVINFO_DATA),
                           {},
                           entry.devNode,
                           reinterpret_cast<const uint16_t*>(instanceId.utf16()),
                           reinterpret_cast<const uint16_t*>(header.pszCaption.utf16())};
    std::copy(guid.begin(), guid.end(), device.ClassGuid);
    SP_PROPSHEETPAGE_REQUEST request{sizeof(SP_PROPSHEETPAGE_REQUEST),
                                     SPPSR_ENUM_ADV_DEVICE_PROPERTIES, nullptr, &device};
    const bool delivered =
        enumPages(&request, AddPropSheetPageProc, reinterpret_cast<intptr_t>(&header)) != 0;
    if (delivered) {
        platform::propertySheets().show(header);
    } else {
        // Pages it handed over are ours: gone before their code is unloaded.
        for (quint32 i = 0; i < header.nPages; ++i) {
            delete static_cast<QObject*>(header.phpage[i]);
        }
    }
    return delivered;
}
