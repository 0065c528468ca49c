#include "tunewright/settings/settingsfile.h"

#include <cerrno>
#include <cstring>

#include "platform/files/readonlyfile.h"
#include "platform/files/winattributes.h"
#include "platform/files/winfiles.h"
#include "platform/files/winwrite.h"
#include "platform/machine/programfolder.h"
#include "tunewright/settings/settingstext.h"

namespace {

const QString FileName = QStringLiteral("Mp3Setting.ini");

bool readInto(const QString& path, SettingRecord& into) {
    const std::optional<qint64> size = platform::files::sizeIfFound(path);
    if (!size || *size == 0) {
        return false;
    }
    const std::optional<platform::ReadOnlyFile> file = platform::ReadOnlyFile::open(path);
    const std::optional<QByteArray> bytes = file ? file->read(0, file->size()) : std::nullopt;
    return bytes && SettingsText::read(*bytes, platform::AnsiCodec::system(), into);
}

QString systemReason() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Why a file there must not be replaced: the attributes that guard it.
QString guardedBy(unsigned attributes) {
    using namespace platform::files;
    if (attributes & ReadOnly) {
        return QStringLiteral("The file is marked read-only");
    }
    if (attributes & Hidden) {
        return QStringLiteral("The file is marked hidden");
    }
    if (attributes & System) {
        return QStringLiteral("The file is marked system");
    }
    return {};
}

}  // namespace

QString SettingsFile::path() {
    const QString folder = platform::programFolder();
    return folder.endsWith(u'\\') ? folder + FileName : folder + u'\\' + FileName;
}

void SettingsFile::read(SettingRecord& into) {
    if (!readInto(path(), into)) {
        into.setStoredDefaults();
    }
}

QString SettingsFile::save(const SettingRecord& record) {
    const QString file = path();
    const auto failed = [&file](const QString& reason) {
        return QStringLiteral("Setting not saved: ") + file + u'\n' + reason + u'.';
    };
    const SettingsText::Written written =
        SettingsText::write(record, platform::AnsiCodec::system());
    if (!written.refusal.isEmpty()) {
        return failed(written.refusal);
    }
    if (!platform::files::makeFolders(platform::programFolder())) {
        return failed(QStringLiteral("Its folder cannot be made: ") + systemReason());
    }
    if (const QString guard = guardedBy(platform::files::attributesAt(file)); !guard.isEmpty()) {
        return failed(guard);
    }
    if (!platform::files::writeWhole(file, written.bytes)) {
        return failed(systemReason());
    }
    return {};
}
