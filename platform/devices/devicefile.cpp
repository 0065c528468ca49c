/*
 * Parses one node file into a DeviceNode and rewrites the Stopped line of such a file. parse trims
 * each line, skips blank and comment lines, splits at the first "=" and hands key and value to
 * apply, which matches keys without regard to case and ignores unknown keys; one failed line
 * rejects the whole text. setStopped works on the raw bytes and writes through QSaveFile, so the
 * old file stays in place unless commit succeeds.
 */
#include "platform/devices/devicefile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace platform::devicefile {

namespace {

const QString kStopped = QStringLiteral("Stopped");

// Surrounding spaces and empty items are dropped, so "a, ,b," gives ["a", "b"].
QStringList list(const QString& value) {
    QStringList items;
    for (const QString& item : value.split(u',')) {
        if (!item.trimmed().isEmpty()) {
            items << item.trimmed();
        }
    }
    return items;
}

bool readInterfaces(const QString& value, QList<QUuid>* classes) {
    for (const QString& item : list(value)) {
        // Any item QUuid cannot read gives a null id and fails the whole Interfaces line.
        const QUuid id(item);
        if (id.isNull()) {
            return false;
        }
        *classes << id;
    }
    return true;
}

// "unreadable", in any case, leaves the problem unset, which status() reports as no status at all.
bool readProblem(const QString& value, std::optional<quint32>* problem) {
    if (value.compare(u"unreadable", Qt::CaseInsensitive) == 0) {
        *problem = std::nullopt;
        return true;
    }
    bool ok = value.isEmpty();
    // Base 0 lets toUInt take decimal, "0x" hex or leading-0 octal, so "0x1C" reads as 28; an
    // empty value counts as problem 0.
    const quint32 number = ok ? 0 : value.toUInt(&ok, 0);
    *problem = number;
    return ok;
}

bool isKey(const QString& key, const char* name) {
    return key.compare(QLatin1StringView(name), Qt::CaseInsensitive) == 0;
}

bool apply(DeviceNode* node, const QString& key, const QString& value, const QString& folder) {
    if (isKey(key, "InstanceId")) {
        node->instanceId = value;
    } else if (isKey(key, "Parent")) {
        node->parent = value;
    } else if (isKey(key, "FriendlyName")) {
        node->friendlyName = value;
    } else if (isKey(key, "DeviceDesc")) {
        node->deviceDesc = value;
    } else if (isKey(key, "Interfaces")) {
        return readInterfaces(value, &node->interfaces);
    } else if (isKey(key, "MountPoint")) {
        // An empty MountPoint stays empty rather than becoming the machine folder itself.
        node->mountPoint = value.isEmpty() ? value : QDir(folder).absoluteFilePath(value);
    } else if (isKey(key, "RemovalRelations")) {
        node->removalRelations = list(value);
    } else if (isKey(key, "Problem")) {
        return readProblem(value, &node->problem);
    } else if (isKey(key, "Refuse")) {
        node->refuse = list(value);
    } else if (isKey(key, "Stopped")) {
        // Only exactly "1" means stopped; "true" or "yes" read as running.
        node->stopped = value == u"1";
    }
    return true;
}

bool isComment(const QString& line) {
    return line.startsWith(u';') || line.startsWith(u'#');
}

}  // namespace

std::optional<DeviceNode> parse(const QByteArray& text, const QString& machineFolder) {
    if (!text.endsWith('\n')) {
        return std::nullopt;
    }
    DeviceNode node;
    // A file without a Problem line reads as problem 0, unlike "unreadable".
    node.problem = 0;
    for (const QString& raw : QString::fromUtf8(text).split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || isComment(line)) {
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // equals <= 0 rejects both a line with no "=" and one with an empty key such as "=x".
        if (equals <= 0 || !apply(&node, line.first(equals).trimmed(),
                                  line.sliced(equals + 1).trimmed(), machineFolder)) {
            return std::nullopt;
        }
    }
    if (node.instanceId.isEmpty()) {
        return std::nullopt;
    }
    return node;
}

bool setStopped(const QString& path, bool stopped) {
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        return false;
    }
    QList<QByteArray> lines = in.readAll().split('\n');
    // Splitting "a\nb\n" leaves an empty last piece; dropping it keeps the rewrite from adding a
    // blank line.
    if (lines.last().isEmpty()) {
        lines.removeLast();
    }
    QByteArray kept;
    for (const QByteArray& line : std::as_const(lines)) {
        // A line without "=" gets an empty key and is kept as it is.
        const QString key = QString::fromUtf8(line.first(qMax(line.indexOf('='), 0))).trimmed();
        if (key.compare(kStopped, Qt::CaseInsensitive) != 0) {
            kept += line + '\n';
        }
    }
    if (stopped) {
        kept += kStopped.toUtf8() + "=1\n";
    }
    QSaveFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(kept) == kept.size() && out.commit();
}

}  // namespace platform::devicefile
