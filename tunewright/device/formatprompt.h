#pragma once

#include <QString>
#include <QtGlobal>

// The format codes of the shell's format dialog, as the platform family gives them.
struct FormatCodes {
    qint32 SHFD_FORMAT_QUICK = 0;
    qint32 SHFD_FORMAT_FULL = 0;
    qint32 SHFD_FORMAT_SYSONLY = 0;

    // Sets them by the family: NT quick 1 and full 0 (system-only left as it was); the others
    // quick 0, full 1, system-only 2.
    void setByFamily();
};

// The drive number of a root: its letter's code less 65 (A: 0, E: 4).
int DriveNumber(const QString& root);

// Asks the prompt (title "Are you sure", Yes and No, the critical icon) and on Yes opens the
// format dialog for the root's drive with the quick code. False, with nothing shown, for an
// empty root, and on No.
bool RunFormatPrompt(const QString& root, const QString& prompt, qint32 quickCode);
