#pragma once

#include <QComboBox>
#include <QDialog>
#include <QPushButton>

#include "tunewright/device/formatoffer.h"
#include "tunewright/device/formatprompt.h"

// The small dialog the device search shows, not modal, when the player's disk has no usable
// boot sector: the drives without a volume serial, to be formatted. Its format codes are its
// own, set at every OK.
class dlgFormatDisk : public QDialog, public FormatOffer, public FormatCodes {
    Q_OBJECT
public:
    explicit dlgFormatDisk(QWidget* owner);

    void offer(const QString& root) override;

    QComboBox* Combo1;
    QPushButton* OKButton;

    // Asks, formats the chosen drive through the format dialog and closes; on No stays open.
    void OKButton_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    // Shown over its owner: at once, or when a hidden owner shows.
    void showOverOwner();
};
