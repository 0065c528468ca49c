/*
 * Picks the text shown for a device: a node's friendly name or else its description, each only if
 * it fits the name buffer. For a node with a child, the child's name comes first. GetDeviceName
 * and RefreshDeviceNames share this through ChildOrOwnName.
 */
#include "adapter/zeltray/ctrayicon.h"

namespace {

// The name buffer: 260 bytes, 259 characters and the terminator.
constexpr qsizetype kNameBuffer = 260;
const QString kUnknownDevice = QStringLiteral("Unknown Device");

// A property that fits the buffer with its terminator.
bool Fits(const std::optional<QString>& text, qsizetype length) {
    return text && text->size() < length;
}

}  // namespace

// length is both input and output: on entry the buffer size, on return the text size plus
// terminator. When neither property fits it becomes 0 with an empty buffer. A 259-character name
// fits a length of 260 and sets it to 260. The call always returns 1.
int CTrayIcon::GetDevNodeDisplayName(quint32 devNode, QString& buffer, qsizetype& length) const {
    const std::optional<QString> friendly = tree_.friendlyName(devNode);
    const std::optional<QString> description = tree_.deviceDesc(devNode);
    if (Fits(friendly, length)) {
        buffer = *friendly;
    } else if (Fits(description, length)) {
        buffer = *description;
    } else {
        buffer.clear();
        length = 0;
        return 1;
    }
    length = buffer.size() + 1;
    return 1;
}

// The child's display name, or the node's own when the child's gives nothing.
QString CTrayIcon::ChildOrOwnName(quint32 devNode, quint32 child) const {
    QString text;
    qsizetype length = kNameBuffer;
    GetDevNodeDisplayName(child, text, length);
    if (length == 0 || text.isEmpty()) {
        // The first call overwrote length, so it is reset before the node's own name is read.
        length = kNameBuffer;
        GetDevNodeDisplayName(devNode, text, length);
    }
    return text;
}

QString CTrayIcon::GetDeviceName(quint32 devNode) const {
    QString text;
    if (const quint32 child = tree_.firstChild(devNode)) {
        text = ChildOrOwnName(devNode, child);
    } else {
        qsizetype length = kNameBuffer;
        GetDevNodeDisplayName(devNode, text, length);
    }
    text = TrimRight(text);
    return text.isEmpty() ? kUnknownDevice : text;
}

void CTrayIcon::RefreshDeviceNames() {
    for (auto* entry = static_cast<CDeviceEntry*>(devices_.GetFirst()); entry;
         entry = static_cast<CDeviceEntry*>(devices_.GetNext())) {
        QString text;
        if (const quint32 child = tree_.firstChild(entry->devNode)) {
            text = ChildOrOwnName(entry->devNode, child);
        } else if (entry->name.isEmpty()) {
            qsizetype length = kNameBuffer;
            GetDevNodeDisplayName(entry->devNode, text, length);
        }
        if (!text.isEmpty()) {
            entry->name = TrimRight(text);
        }
    }
}
