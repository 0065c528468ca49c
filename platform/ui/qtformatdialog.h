#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace platform {

// The format dialog of one drive: its drive and size, FAT or FAT32, the volume label, "Quick
// format", a bar for a full format's zeros, Start and Close (Cancel while zeroing).
class QtFormatDialog : public QDialog {
public:
    QtFormatDialog(QChar letter, bool quick, QWidget* owner);

private:
    void start();
    bool advance(qint64 done, qint64 total);

    QChar letter_;
    QComboBox* fileSystem_;
    QLineEdit* label_;
    QCheckBox* quick_;
    QProgressBar* bar_;
    QPushButton* start_;
    QPushButton* close_;
    bool running_ = false;
    bool cancelled_ = false;
};

}  // namespace platform
