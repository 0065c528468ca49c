#include "tunewright/tageditor/frmframeview.h"

#include "tunewright/library/controls/twips.h"
#include "tunewright/library/songs/listpanels.h"

frmframeview::frmframeview(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                         Qt::WindowTitleHint),
      lvID3v2(new SongListView(
          QStringLiteral("lvID3v2"),
          {"#", "Type", "FrameAbbr", "FrameTitle", "Descr", "Value", "Language"}, this)),
      OKButton(new QPushButton(QStringLiteral("OK"), this)) {
    setObjectName(QStringLiteral("frmframeview"));
    setWindowTitle(QStringLiteral("ID3 Frame Viewer"));
    setFixedSize(Twips(9600), Twips(4440));
    lvID3v2->setGeometry(TwipsRect(120, 120, 9360, 3600));
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(TwipsRect(8160, 3840, 1320, 435));
    connect(OKButton, &QPushButton::clicked, this, &QDialog::close);
}

void frmframeview::clearFrames() {
    lvID3v2->rows().clear();
    FitColumnWidths(*lvID3v2);
}

void frmframeview::listFrames(const QList<clsID3Frame>& frames) {
    ListRowModel& rows = lvID3v2->rows();
    for (const clsID3Frame& frame : frames) {
        const int row = rows.addRow(QString(), QString::number(rows.count() + 1));
        const QStringList cells = {QString::number(frame.eType), frame.FrameAbbr(),
                                   frame.FrameTitle(),           frame.sDescription,
                                   frame.vValue.toString(),      frame.vLanguage};
        for (int cell = 0; cell < cells.size(); ++cell) {
            rows.setSubItem(row, cell + 1, cells.at(cell));
        }
    }
}
