#pragma once

#include <QObject>
#include <QStringList>

// An image list of the main window: pictures numbered from 1, each held as the name the window
// draws it from (a file type for the shell's file icons). The lists that show its pictures
// redraw when it changes.
class ImageList : public QObject {
    Q_OBJECT
public:
    int count() const { return static_cast<int>(pictures_.size()); }
    // Empty when the list has no such picture.
    QString picture(int number) const { return pictures_.value(number - 1); }
    void add(const QString& picture);
    void clear();

signals:
    void changed();

private:
    QStringList pictures_;
};
