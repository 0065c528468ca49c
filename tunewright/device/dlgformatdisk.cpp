#include "tunewright/device/dlgformatdisk.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QTimer>

dlgFormatDisk::dlgFormatDisk(QWidget* owner)
    : QDialog(owner), Combo1(new QComboBox(this)), OKButton(new QPushButton(QStringLiteral("OK"), this)) {
    setObjectName(QStringLiteral("dlgFormatDisk"));
    setWindowTitle(QStringLiteral("Dialog Caption"));
    setModal(false);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    OKButton->setObjectName(QStringLiteral("OKButton"));
    auto* row = new QHBoxLayout(this);
    row->addWidget(Combo1, 1);
    row->addWidget(OKButton);
    connect(OKButton, &QPushButton::clicked, this, &dlgFormatDisk::OKButton_Click);
    Form_Load();
}

void dlgFormatDisk::Form_Load() {
    adjustSize();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    move((screen.width() - width()) / 2, (screen.height() - height()) / 2);
}

void dlgFormatDisk::offer(const QString& root) {
    Combo1->addItem(root);
    showOverOwner();
    Combo1->setCurrentIndex(0);
}

void dlgFormatDisk::showOverOwner() {
    QWidget* owner = parentWidget();
    if (owner == nullptr || owner->isVisible()) {
        show();
        return;
    }
    // The start-up's search offers it before the window shows; shown first, it would stay
    // under the window that the window manager maps after it.
    owner->installEventFilter(this);
}

bool dlgFormatDisk::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Show) {
        watched->removeEventFilter(this);
        // Once the owner is mapped; the window manager keeps a later window under the active one.
        QTimer::singleShot(0, this, [this] {
            show();
            raise();
            activateWindow();
        });
    }
    return QDialog::eventFilter(watched, event);
}

void dlgFormatDisk::OKButton_Click() {
    setByFamily();
    const QString root = Combo1->currentText();
    if (RunFormatPrompt(root, QStringLiteral("Are you sure you want to run the Format dialog against ") + root,
                        SHFD_FORMAT_QUICK)) {
        close();
    }
}
