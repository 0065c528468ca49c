/*
 * Carries fixed 20-byte messages over a local socket named after a window title in the user's
 * private runtime folder. A server listens only when nobody answers on that path. It accepts
 * connections only from peers of the same user and emits received for each whole message read.
 * postPrivateMessage connects, writes one encoded message and disconnects.
 */
#include "platform/process/privatemessage.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QLocalServer>
#include <QLocalSocket>
#include <QtEndian>

#include "platform/process/runtimefolder.h"

namespace platform {

namespace {

// message (32 bits), wParam and lParam (64 bits each), little-endian.
constexpr qsizetype kMessageSize = 20;
constexpr int kConnectTimeoutMs = 1000;
const QString kSuffix = QStringLiteral(".sock");

// Layout: the 32-bit message at offset 0, wParam at 4 and lParam at 12, so 4 + 8 + 8 = 20 bytes.
QByteArray encode(quint32 message, quint64 wParam, qint64 lParam) {
    QByteArray bytes(kMessageSize, '\0');
    qToLittleEndian(message, bytes.data());
    qToLittleEndian(wParam, bytes.data() + 4);
    qToLittleEndian(lParam, bytes.data() + 12);
    return bytes;
}

// A connection within the timeout means a living program owns the path; a leftover socket file
// with no listener fails to connect.
bool somebodyListens(const QString& path) {
    QLocalSocket probe;
    probe.connectToServer(path);
    return probe.waitForConnected(kConnectTimeoutMs);
}

}  // namespace

bool peerIsSameUser(int socketDescriptor) {
    struct ucred peer {};
    socklen_t size = sizeof peer;
    return getsockopt(socketDescriptor, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           size == sizeof peer && peer.uid == getuid();
}

PrivateMessageServer::PrivateMessageServer(QObject* parent)
    : QObject(parent), server_(new QLocalServer(this)) {
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &PrivateMessageServer::accept);
}

PrivateMessageServer::~PrivateMessageServer() = default;

bool PrivateMessageServer::listen(const QString& title) {
    const std::optional<QString> path = runtimeFileFor(title, kSuffix);
    if (!path || somebodyListens(*path)) {
        return false;
    }
    // What is left there belongs to a program that ended.
    QLocalServer::removeServer(*path);
    return server_->listen(*path);
}

void PrivateMessageServer::accept() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        // Each accepted socket deletes itself on disconnect, so the server keeps no list of its
        // connections.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsSameUser(static_cast<int>(socket->socketDescriptor()))) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        // Bytes may have arrived before readyRead was connected, so whatever is already buffered
        // is read now.
        readFrom(socket);
    }
}

void PrivateMessageServer::readFrom(QLocalSocket* socket) {
    char bytes[kMessageSize];
    // Only whole messages are taken; a partial tail stays buffered until more bytes come, so a
    // message split across reads is still decoded once complete.
    while (socket->bytesAvailable() >= kMessageSize &&
           socket->read(bytes, kMessageSize) == kMessageSize) {
        emit received(qFromLittleEndian<quint32>(bytes), qFromLittleEndian<quint64>(bytes + 4),
                      qFromLittleEndian<qint64>(bytes + 12));
    }
}

bool postPrivateMessage(const QString& title, quint32 message, quint64 wParam, qint64 lParam) {
    const std::optional<QString> path = runtimeFileFor(title, kSuffix);
    if (!path) {
        return false;
    }
    QLocalSocket socket;
    socket.connectToServer(*path);
    if (!socket.waitForConnected(kConnectTimeoutMs)) {
        return false;
    }
    socket.write(encode(message, wParam, lParam));
    // Bytes already flushed count as sent even when waitForBytesWritten returns false.
    const bool sent = socket.waitForBytesWritten(kConnectTimeoutMs) || socket.bytesToWrite() == 0;
    socket.disconnectFromServer();
    return sent;
}

}  // namespace platform
