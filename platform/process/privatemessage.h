#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

class QLocalServer;
class QLocalSocket;

namespace platform {

// Window messages between programs of one user: a program's window title names a local
// socket in the user's private runtime folder; a message posted to the title reaches the
// program that listens there.
class PrivateMessageServer : public QObject {
    Q_OBJECT
public:
    explicit PrivateMessageServer(QObject* parent = nullptr);
    ~PrivateMessageServer() override;

    // Listens under the title; false when the folder is unusable or a living program listens
    // there already.
    bool listen(const QString& title);

signals:
    void received(quint32 message, quint64 wParam, qint64 lParam);

private:
    void accept();
    void readFrom(QLocalSocket* socket);

    QLocalServer* server_;
};

// Posts (message, wParam, lParam) to the program whose window has the title; false when none
// listens there.
bool postPrivateMessage(const QString& title, quint32 message, quint64 wParam, qint64 lParam);

// Whether the peer of a connected local socket runs as this process's user.
bool peerIsSameUser(int socketDescriptor);

}  // namespace platform
