/*
 * Finds and starts the system-information program, or reports that it is unavailable. The first
 * registry value is taken as the program's full path as it stands. Failing that, the second names
 * a folder, which is searched for MSINFO32.EXE. Both values are read from the local-machine hive
 * through GetKeyValue, and any failed look-up or failed start ends in the same message box.
 */
#include "tunewright/help/startsysinfo.h"

#include <QDir>
#include <optional>

#include "platform/files/winfiles.h"
#include "platform/machine/drivemap.h"
#include "platform/process/processstart.h"
#include "platform/prompts/prompts.h"
#include "platform/registry/registry.h"
#include "tunewright/help/appinfo.h"
#include "tunewright/help/getkeyvalue.h"

namespace {

const QString gREGKEYSYSINFO = QStringLiteral(R"(SOFTWARE\Microsoft\Shared Tools\MSINFO)");
const QString gREGVALSYSINFO = QStringLiteral("PATH");
const QString gREGKEYSYSINFOLOC = QStringLiteral(R"(SOFTWARE\Microsoft\Shared Tools Location)");
const QString gREGVALSYSINFOLOC = QStringLiteral("MSINFO");
const QString SysInfoFile = QStringLiteral("MSINFO32.EXE");

// The file of that name in the folder (a drive-letter path or an absolute host path), found by
// the plain look-up without regard to case; the path to start it by.
std::optional<QString> FileInFolder(const QString& folder, const QString& name) {
    // A folder the drive map can resolve is tested as a Windows path; any other folder must be an
    // absolute host path.
    if (platform::pathComponents(folder)) {
        const QString winPath = folder + u'\\' + name;
        return platform::files::exists(winPath) ? std::optional(winPath) : std::nullopt;
    }
    if (!folder.startsWith(u'/')) {
        return std::nullopt;
    }
    const QDir dir(folder);
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    // An exact name is preferred; otherwise the first case-insensitive match in name order, for
    // example msinfo32.exe, is taken.
    if (files.contains(name)) {
        return dir.filePath(name);
    }
    for (const QString& file : files) {
        if (file.compare(name, Qt::CaseInsensitive) == 0) {
            return dir.filePath(file);
        }
    }
    return std::nullopt;
}

}  // namespace

void StartSysInfo() {
    const platform::RegKey machine = platform::Registry::localMachine();
    QString SysInfoPath;
    std::optional<QString> program;
    if (GetKeyValue(machine, gREGKEYSYSINFO, gREGVALSYSINFO, SysInfoPath)) {
        // The PATH value is used as it stands, unchecked: a bad path shows up only as a failed
        // start.
        program = SysInfoPath;
    } else if (GetKeyValue(machine, gREGKEYSYSINFOLOC, gREGVALSYSINFOLOC, SysInfoPath)) {
        program = FileInFolder(SysInfoPath, SysInfoFile);
    }
    if (!program || !platform::process::startDetached({*program})) {
        platform::prompts().message(QStringLiteral("System Information Is Unavailable At This Time"),
                                    App::Title(), platform::Prompts::Buttons::Ok,
                                    platform::Prompts::Icon::None);
    }
}
