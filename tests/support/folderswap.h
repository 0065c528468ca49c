#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <thread>

// A folder and a link to another folder exchanged again and again on a thread of their own, as
// someone racing the program would, from construction until destruction, which leaves the
// folder in its place and removes the link.
class FolderSwap {
public:
    FolderSwap(const QString& folder, const QString& elsewhere);
    ~FolderSwap();
    FolderSwap(const FolderSwap&) = delete;
    FolderSwap& operator=(const FolderSwap&) = delete;

    // How many exchanges there were so far.
    long exchanges() const { return exchanges_.load(); }

private:
    void exchange();

    QByteArray folder_;
    QByteArray link_;
    std::atomic<bool> stop_{false};
    std::atomic<long> exchanges_{0};
    std::thread thread_;
};
