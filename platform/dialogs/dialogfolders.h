#pragma once

#include <QString>
#include <functional>

namespace platform {

// Where the file dialogs and the folder picker open: the folder used last while it is still
// there, else the root of the current song's drive, else the first drive's root. Every path
// here is a drive-letter path.
class DialogFolders {
public:
    // The path of the song the user works on (empty: none), asked whenever a dialog opens. The
    // window that knows it sets the source for as long as it lives.
    using SongSource = std::function<QString()>;
    void setSongSource(SongSource source) { song_ = std::move(source); }

    // Empty when the machine has no drive.
    QString startFolder() const;
    // A folder picked, or the folder of a file picked.
    void rememberFolder(const QString& winFolder) { last_ = winFolder; }
    void rememberFile(const QString& winPath);
    void forgetLastFolder() { last_.clear(); }

private:
    QString last_;
    SongSource song_;
};

// The one record of the program's dialogs.
DialogFolders& dialogFolders();

}  // namespace platform
