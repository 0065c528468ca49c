/*
 * Checks the private message channel. PrivateMessageServer listens under a title in the private
 * runtime folder, and postPrivateMessage delivers message, wParam and lParam triples only to the
 * server of that exact title. peerIsSameUser rejects connections from other users. Listener
 * records the server's received signals while the Qt event loop is pumped. sendAsOtherUser forks a
 * child that drops to uid 65534 to show that such a connection is closed unread.
 */
#include "platform/process/privatemessage.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include "platform/process/runtimefolder.h"
#include "tests/support/privateruntime.h"

using platform::PrivateMessageServer;
using namespace Qt::StringLiterals;

namespace {

// The defaulted == lets a whole QList of received messages be compared at once.
struct Message {
    quint32 message;
    quint64 wParam;
    qint64 lParam;
    bool operator==(const Message&) const = default;
};

// The messages a server under the title received.
class Listener {
public:
    explicit Listener(const QString& title) {
        // Signals arrive only while events are processed, so connecting after listen loses
        // nothing.
        listening = server.listen(title);
        QObject::connect(&server, &PrivateMessageServer::received,
                         [this](quint32 m, quint64 w, qint64 l) {
                             got << Message{m, w, l};
                         });
    }
    // runFor pumps for the whole time; it gives a stray message a chance to arrive before a check
    // that nothing did.
    void runFor(int ms) {
        QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
    }
    // waitFor returns as soon as count messages have arrived, or after three seconds.
    void waitFor(qsizetype count) {
        QDeadlineTimer deadline(3000);
        while (got.size() < count && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
    }

    PrivateMessageServer server;
    bool listening = false;
    QList<Message> got;
};

// A process that connects to the socket as another user and writes a whole message; it exits
// with 0 when it could, and the server closed the connection without answering.
pid_t sendAsOtherUser(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    const pid_t child = fork();
    if (child == 0) {
        // The group must be dropped first, since once the user is 65534 the process may no longer
        // change its group. Exit code 3 means the switch failed, 2 that connect failed, and 1 that
        // the server answered.
        if (setgid(65534) != 0 || setuid(65534) != 0) {
            _exit(3);
        }
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // One byte is held back so the zeroed address keeps a terminating NUL.
        memcpy(address.sun_path, name.constData(),
               qMin<size_t>(name.size(), sizeof address.sun_path - 1));
        if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            _exit(2);
        }
        const char message[20] = {0x12};
        // The server may close before the message is written: that is a refusal too, not a
        // signal that ends the sender.
        send(fd, message, sizeof message, MSG_NOSIGNAL);
        char byte = 0;
        // End of file or an error counts as closed; any byte read means the server answered.
        const bool closed = read(fd, &byte, 1) <= 0;
        _exit(closed ? 0 : 1);
    }
    return child;
}

}  // namespace

// Each case with a runtime folder of its own.
class PrivateMessageTest : public ::testing::Test {
protected:
    PrivateRuntime runtime;
};

TEST_F(PrivateMessageTest, MessagesReachTheProgramOfTheTitleOnly) {
    Listener loader(u"ZEL Auto Loader"_s);
    ASSERT_TRUE(loader.listening);
    Listener other(u"ZEL System Tray"_s);

    EXPECT_TRUE(platform::postPrivateMessage(u"ZEL Auto Loader"_s, 0x12, 0, 0));
    EXPECT_TRUE(platform::postPrivateMessage(u"ZEL Auto Loader"_s, 0x403, 7, 0x1203));
    // The title is matched with case, so "loader" finds no server and the post fails.
    EXPECT_FALSE(platform::postPrivateMessage(u"ZEL Auto loader"_s, 0x12, 0, 0));
    loader.waitFor(2);

    EXPECT_EQ(loader.got, QList<Message>({{0x12, 0, 0}, {0x403, 7, 0x1203}}));
    EXPECT_TRUE(other.got.isEmpty());
    // One program per title.
    Listener second(u"ZEL Auto Loader"_s);
    // A title already taken cannot be listened on a second time.
    EXPECT_FALSE(second.listening);
}

TEST_F(PrivateMessageTest, ATitleLeftByAProgramThatEndedCanBeTakenAgain) {
    { Listener first(u"ZEL Auto Loader"_s); }
    Listener again(u"ZEL Auto Loader"_s);
    EXPECT_TRUE(again.listening);
}

TEST_F(PrivateMessageTest, PeerCheckAcceptsOwnUser) {
    int pair[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    // Both ends of a socketpair belong to this process, hence the same user; -1 is no socket and
    // gives false.
    EXPECT_TRUE(platform::peerIsSameUser(pair[0]));
    close(pair[0]);
    close(pair[1]);
    EXPECT_FALSE(platform::peerIsSameUser(-1));
}

TEST_F(PrivateMessageTest, APeerOfAnotherUserIsClosedUnread) {
    // Switching to another user in the child needs root.
    if (getuid() != 0) {
        GTEST_SKIP() << "needs root to speak as another user";
    }
    Listener loader(u"ZEL Auto Loader"_s);
    ASSERT_TRUE(loader.listening);
    const QByteArray folder = QFile::encodeName(*platform::privateRuntimeFolder());
    // base is the folder that holds the runtime folder; its mode is saved so it can be restored
    // below.
    const QByteArray base = QFile::encodeName(QFileInfo(*platform::privateRuntimeFolder()).path());
    struct stat baseStatus {};
    ASSERT_EQ(stat(base.constData(), &baseStatus), 0);
    const std::optional<QString> socketPath =
        platform::runtimeFileFor(u"ZEL Auto Loader"_s, u".sock"_s);
    ASSERT_TRUE(socketPath);
    // Only for this case: let the other user reach the socket.
    ASSERT_EQ(chmod(base.constData(), 0711), 0);
    ASSERT_EQ(chmod(folder.constData(), 0711), 0);
    ASSERT_EQ(chmod(QFile::encodeName(*socketPath).constData(), 0777), 0);

    int result = -1;
    const pid_t sender = sendAsOtherUser(*socketPath);
    QDeadlineTimer deadline(5000);
    // waitpid is polled while events run, because the server lives in this process. A blocking
    // wait would hang, since the child waits for the server to close.
    while (waitpid(sender, &result, WNOHANG) == 0 && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // The folder modes are put back before any expectation is checked.
    chmod(folder.constData(), 0700);
    chmod(base.constData(), baseStatus.st_mode & 07777);
    // This gives anything the server did read time to be delivered as a signal before checking
    // that nothing came.
    loader.runFor(100);

    EXPECT_TRUE(WIFEXITED(result) && WEXITSTATUS(result) == 0) << result;
    EXPECT_TRUE(loader.got.isEmpty());
}
