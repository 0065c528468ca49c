#pragma once

#include <QComboBox>
#include <QDialog>
#include <QPushButton>

#include "tunewright/device/formatoffer.h"

// The small dialog the device search shows, not modal, when the player's disk has no usable
// boot sector: the drives without a volume serial, to be formatted.
class dlgFormatDisk : public QDialog, public FormatOffer {
    Q_OBJECT
public:
    explicit dlgFormatDisk(QWidget* owner);

    void offer(const QString& root) override;

    QComboBox* Combo1;
    QPushButton* OKButton;

private:
    void Form_Load();
};
