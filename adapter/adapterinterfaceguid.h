#pragma once

#include <QUuid>

// The device-interface class of the storage adapter's devices.
inline const QUuid AdapterInterfaceGuid{0xD8D73DE4, 0xB1E1, 0x47E6, 0xB2, 0x22,
                                        0x50,       0x53,   0x6A,   0x99, 0x40, 0x9D};
