#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>

#include "tunewright/tageditor/mpeginfo.h"

// "MPEG File Informations": a song's path, play length, size, bit rate, channels, MPEG type and
// checksum flag, in read-only boxes. It has no buttons; its close box closes it.
class frminfo : public QDialog {
    Q_OBJECT
public:
    explicit frminfo(QWidget* owner);

    // A size that could not be read leaves its box as it was.
    void showInfo(const QString& winPath, const MpegInfo& info);

    QGroupBox* Frame1;
    QLineEdit* Text1;  // "File Name"
    QLineEdit* Text7;  // "Length"
    QLineEdit* Text2;  // "File Size"
    QLineEdit* Text3;  // "BitRate"
    QLineEdit* Text4;  // "Chanels"
    QLineEdit* Text5;  // "Type"
    QLineEdit* Text6;  // "Checksum"
};
