#pragma once

#include <QStringList>

// The drives of the machine as the drive list box lists them, in letter order: the letter in
// lower case and a colon, then the volume's label in brackets when it has one ("c: [SYSTEM]").
QStringList DriveListEntries();
