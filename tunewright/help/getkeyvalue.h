#pragma once

#include <QString>

#include "platform/registry/regkey.h"

// Reads the text value SubKeyRef of the key KeyName below KeyRoot into KeyVal, less its final
// NUL. False, and KeyVal empty, when the key or the value is missing, the value is not text or
// it would not fit in 1024 bytes. The key is opened for reading only: registry.reg is neither
// locked nor written.
bool GetKeyValue(const platform::RegKey& KeyRoot, const QString& KeyName, const QString& SubKeyRef,
                 QString& KeyVal);
