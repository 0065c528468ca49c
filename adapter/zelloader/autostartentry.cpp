/*
 * Writes and deletes a desktop autostart entry whose file name comes from the title. ExecLine
 * quotes the program's path so that the launcher sees one argument, and Write puts that value into
 * the entry's Exec key.
 */
#include "adapter/zelloader/autostartentry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

// The title is lowercased and its blanks become hyphens, so "ZEL Auto Loader" gives
// autostart/zel-auto-loader.desktop.
AutostartEntry::AutostartEntry(const QString& title)
    : title_(title),
      path_(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
            QStringLiteral("/autostart/") + title.toLower().replace(u' ', u'-') +
            QStringLiteral(".desktop")) {}

QString AutostartEntry::ExecLine(const QString& program) {
    // Quoted as one argument: inside the quotes ", `, $ and \ take a backslash; a "%" is
    // doubled; then the value's own escapes apply to backslashes and line ends.
    QString quoted;
    for (const QChar c : program) {
        // Example: /opt/a$b becomes /opt/a\$b here, then "/opt/a\\$b" after quoting and the
        // doubling below.
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') {
            quoted += u'\\';
        }
        quoted += c == u'%' ? QStringLiteral("%%") : QString(c);
    }
    QString value = u'"' + quoted + u'"';
    // The doubling runs after the quoting pass, so each backslash added there is doubled as well.
    value.replace(u'\\', QStringLiteral("\\\\"));
    value.replace(u'\n', QStringLiteral("\\n"));
    value.replace(u'\r', QStringLiteral("\\r"));
    return value;
}

bool AutostartEntry::Write(const QString& program) const {
    const QByteArray text = "[Desktop Entry]\nType=Application\nName=" + title_.toUtf8() +
                            "\nExec=" + ExecLine(program).toUtf8() + "\nNoDisplay=true\n";
    QSaveFile file(path_);
    // The folder is made first. QSaveFile writes to a temporary file and commit replaces the entry
    // only after every byte was written, so a failed write leaves an earlier entry as it was.
    return QDir().mkpath(QFileInfo(path_).path()) && file.open(QIODevice::WriteOnly) &&
           file.write(text) == text.size() && file.commit();
}

bool AutostartEntry::Remove() const {
    return QFile::remove(path_);
}
