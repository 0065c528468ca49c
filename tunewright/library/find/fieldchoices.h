#pragma once

#include <QString>
#include <QStringList>

// The fields that the next criteria row offers once a field is chosen in a row: the row's own
// list up to its first empty item, less every item equal to the choice.
QStringList FieldsAfterChoice(const QStringList& fields, const QString& chosen);
