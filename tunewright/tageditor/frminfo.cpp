#include "tunewright/tageditor/frminfo.h"

#include <QFormLayout>
#include <QVBoxLayout>

frminfo::frminfo(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                         Qt::WindowTitleHint),
      Frame1(new QGroupBox(QStringLiteral("Mp3 info"), this)) {
    setObjectName(QStringLiteral("frminfo"));
    setWindowTitle(QStringLiteral("MPEG File Informations"));
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* rows = new QFormLayout(Frame1);
    const auto row = [this, rows](const char* box, const char* label, const char* caption) {
        auto* text = new QLineEdit(Frame1);
        text->setObjectName(QLatin1String(box));
        text->setEnabled(false);
        text->setMinimumWidth(320);
        rows->addRow(QLatin1String(caption), text);
        rows->labelForField(text)->setObjectName(QLatin1String(label));
        return text;
    };
    Text1 = row("Text1", "Label1", "File Name");
    Text7 = row("Text7", "Label7", "Length");
    Text2 = row("Text2", "Label2", "File Size");
    Text3 = row("Text3", "Label3", "BitRate");
    Text4 = row("Text4", "Label4", "Chanels");
    Text5 = row("Text5", "Label5", "Type");
    Text6 = row("Text6", "Label6", "Checksum");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frminfo::showInfo(const QString& winPath, const MpegInfo& info) {
    Text1->setText(winPath);
    Text7->setText(info.length);
    if (info.size) {
        Text2->setText(*info.size);
    }
    Text3->setText(info.bitRate);
    Text4->setText(info.channels);
    Text5->setText(info.type);
    Text6->setText(info.checksum);
}
