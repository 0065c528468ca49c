#pragma once

#include <QString>
#include <QStringList>

// The names of the subkeys of a key under HKEY_LOCAL_MACHINE, in the registry's order; none
// when the key does not open. The list takes every name, however many there are.
QStringList SubKeyNames(const QString& keyPath);
