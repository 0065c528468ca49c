/*
 * Builds the next row's field list by copying items up to the first empty one, leaving out the
 * chosen field.
 */
#include "tunewright/library/find/fieldchoices.h"

QStringList FieldsAfterChoice(const QStringList& fields, const QString& chosen) {
    QStringList next;
    for (const QString& field : fields) {
        if (field.isEmpty()) {
            break;
        }
        if (field != chosen) {
            next.append(field);
        }
    }
    return next;
}
