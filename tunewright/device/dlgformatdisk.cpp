#include "tunewright/device/dlgformatdisk.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>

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
    show();
    Combo1->setCurrentIndex(0);
}

void dlgFormatDisk::OKButton_Click() {
    setByFamily();
    const QString root = Combo1->currentText();
    if (RunFormatPrompt(root, QStringLiteral("Are you sure you want to run the Format dialog against ") + root,
                        SHFD_FORMAT_QUICK)) {
        close();
    }
}
