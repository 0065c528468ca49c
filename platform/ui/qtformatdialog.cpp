/*
 * A modal dialog that formats one lettered drive. The constructor builds the form, showing the
 * drive's size in megabytes when DiskFormat reports one, and wires up Start and Close. start()
 * runs FormatStart on the GUI thread and waits for it, with advance() as its progress callback.
 * advance() moves the bar, processes pending events so Close stays clickable, and returns false
 * once Close has set cancelled_. running_ is what turns a click on Close into a cancel request
 * instead of closing the dialog.
 */
#include "platform/ui/qtformatdialog.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>

#include "platform/format/diskformat.h"
#include "platform/format/formatstart.h"
#include "platform/format/volumelabel.h"
#include "platform/machine/machine.h"

namespace platform {

QtFormatDialog::QtFormatDialog(QChar letter, bool quick, QWidget* owner)
    : QDialog(owner),
      letter_(letter.toUpper()),
      fileSystem_(new QComboBox(this)),
      label_(new QLineEdit(this)),
      quick_(new QCheckBox(QStringLiteral("Quick format"), this)),
      bar_(new QProgressBar(this)),
      start_(new QPushButton(QStringLiteral("Start"), this)),
      close_(new QPushButton(QStringLiteral("Close"), this)) {
    const QString root = QString(letter_) + QStringLiteral(":\\");
    setWindowTitle(QStringLiteral("Format ") + root);
    const qint64 bytes = DiskFormat::capacity(Machine::current(), letter_);
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Drive:"),
                 new QLabel(bytes < 0 ? root
                                      : QStringLiteral("%1  (%2 MB)").arg(root).arg(bytes >> 20),
                            this));
    // Index 0 is FAT, taken as FAT16, and index 1 is FAT32; start() relies on this order.
    fileSystem_->addItems({QStringLiteral("FAT"), QStringLiteral("FAT32")});
    form->addRow(QStringLiteral("File system:"), fileSystem_);
    label_->setMaxLength(VolumeLabel::kMaxLength);
    form->addRow(QStringLiteral("Volume label:"), label_);
    quick_->setChecked(quick);
    form->addRow(quick_);
    bar_->setRange(0, 100);
    bar_->setValue(0);
    form->addRow(bar_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(start_);
    buttons->addWidget(close_);
    form->addRow(buttons);
    connect(start_, &QPushButton::clicked, this, [this] { start(); });
    connect(close_, &QPushButton::clicked, this, [this] {
        // While zeroing, Close is Cancel: the zeros stop, the file system is still made.
        if (running_) {
            cancelled_ = true;
        } else {
            reject();
        }
    });
}

bool QtFormatDialog::advance(qint64 done, qint64 total) {
    // The percentage is done * 100 / total in 64 bits, so 3 of 12 gives 25. A total of zero or
    // less shows a full bar.
    bar_->setValue(total > 0 ? int(done * 100 / total) : 100);
    QCoreApplication::processEvents();
    return !cancelled_;
}

void QtFormatDialog::start() {
    running_ = true;
    // Cleared so that a cancel left from an earlier run does not stop this one.
    cancelled_ = false;
    start_->setEnabled(false);
    close_->setText(QStringLiteral("Cancel"));
    const FormatChoice choice{fileSystem_->currentIndex() == 1 ? DiskFormat::Fat::Fat32
                                                              : DiskFormat::Fat::Fat16,
                              label_->text(), quick_->isChecked()};
    // Returns only when the format ends. The buttons and bar are restored for another run only
    // after that.
    FormatStart(letter_, choice, [this](qint64 done, qint64 total) { return advance(done, total); });
    bar_->setValue(0);
    close_->setText(QStringLiteral("Close"));
    start_->setEnabled(true);
    running_ = false;
}

}  // namespace platform
