/* What the tray hands the property-page library (libzelui32.so) and what that library
   exports: C, so that a library built by anyone can speak it. */
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The device whose pages are asked for. */
typedef struct SP_DEVINFO_DATA {
    uint32_t cbSize;
    uint8_t ClassGuid[16];      /* the interface class, RFC 4122 byte order */
    uint32_t DevInst;           /* the device node */
    const uint16_t* InstanceId; /* UTF-16, NUL-terminated */
    const uint16_t* DeviceName; /* its display name, UTF-16, NUL-terminated */
} SP_DEVINFO_DATA;

#define SPPSR_ENUM_ADV_DEVICE_PROPERTIES 3

typedef struct SP_PROPSHEETPAGE_REQUEST {
    uint32_t cbSize;
    uint32_t PageRequested; /* SPPSR_ENUM_ADV_DEVICE_PROPERTIES */
    void* DeviceInfoSet;    /* none: the device record says all */
    SP_DEVINFO_DATA* DeviceInfoData;
} SP_PROPSHEETPAGE_REQUEST;

/* Takes one page: a QWidget without a parent, handed over as its QObject*; nonzero when
   taken. A refused page stays the library's. */
typedef int (*LPFNADDPROPSHEETPAGE)(void* page, intptr_t lParam);

/* The export "EnumPropPages": delivers its pages through addPage and returns nonzero when it
   has delivered them. */
typedef int (*LPFNENUMPROPPAGES)(SP_PROPSHEETPAGE_REQUEST* request, LPFNADDPROPSHEETPAGE addPage,
                                 intptr_t lParam);

#ifdef __cplusplus
}
#endif
