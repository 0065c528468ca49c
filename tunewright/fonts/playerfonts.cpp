/*
 * Installs, removes and finds the player's font files at its drive's root. Installing clears the
 * read-only, hidden and system attributes on the target, then copies over it the program folder's
 * own file, or else the shipped one, setting read-only and hidden. If the copy fails, any
 * attributes that were set are put back. Removing clears the same attributes and restores them if
 * the delete fails.
 */
#include "tunewright/fonts/playerfonts.h"

#include "platform/files/readonlyfile.h"
#include "platform/files/winattributes.h"
#include "platform/files/winfiles.h"
#include "platform/files/winwrite.h"
#include "platform/machine/programfolder.h"
#include "platform/process/executablefolder.h"

namespace files = platform::files;

namespace {

// These attributes are cleared before a copy or delete and restored after a failure; a successful
// install sets only Installed, so system stays cleared.
constexpr unsigned Kept = files::ReadOnly | files::Hidden | files::System;
constexpr unsigned Installed = files::ReadOnly | files::Hidden;

bool copyOver(const QString& name, const QString& target) {
    // A user may put the player's own files in the program's folder; they come first.
    const QString folder = platform::programFolder();
    if (const std::optional<platform::ReadOnlyFile> own = platform::ReadOnlyFile::open(
            folder.endsWith(u'\\') ? folder + name : folder + u'\\' + name)) {
        return files::copyWhole(own->handle(), target, Installed);
    }
    const platform::UniqueFd shipped = platform::openShipped(name);
    return shipped.isOpen() && files::copyWhole(shipped.get(), target, Installed);
}

}  // namespace

bool PlayerFonts::install(const FontLanguage& language) const {
    const QString target = drive_ + QLatin1String(language.installName);
    // Only these three bits are remembered; 0 means none was set, and then a failed copy restores
    // nothing.
    const unsigned before = files::attributesAt(target) & Kept;
    files::setAttributesAt(target, 0, Kept);
    if (copyOver(QLatin1String(language.installName), target)) {
        return true;
    }
    if (before != 0) {
        files::setAttributesAt(target, before, Kept);
    }
    return false;
}

bool PlayerFonts::remove(const FontLanguage& language) const {
    const QString target = drive_ + QLatin1String(language.fileName);
    const unsigned before = files::attributesAt(target) & Kept;
    // A failure to clear the attributes ends the removal before any delete is tried.
    if (!files::setAttributesAt(target, 0, Kept)) {
        return false;
    }
    if (files::remove(target)) {
        return true;
    }
    files::setAttributesAt(target, before, Kept);
    return false;
}

bool PlayerFonts::found(const FontLanguage& language) const {
    return files::size(drive_ + QLatin1String(language.fileName)).has_value();
}
