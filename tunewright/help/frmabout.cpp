/*
 * Builds the About box: a large bold title, a version line, an etched rule drawn as a dark line
 * over a light one, and the OK and System Info buttons at the bottom right. The constructor wires
 * the buttons and fills the texts through Form_Load, and only then fixes the size, so the size
 * hint measures the final texts. OK closes the dialog, and System Info hands off to StartSysInfo.
 * The fixed size also keeps the user from resizing it.
 */
#include "tunewright/help/frmabout.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "tunewright/help/appinfo.h"
#include "tunewright/help/startsysinfo.h"
#include "tunewright/library/controls/twips.h"

namespace {

// The smallest width, in twips, which Twips converts to pixels; a wider size hint wins over it.
constexpr int AboutWidth = 5730;

// One of the two lines that together draw an etched rule: a dark one over a light one.
QFrame* makeLine(const QString& name, QPalette::ColorRole colour, QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setFixedHeight(1);
    QPalette palette = line->palette();
    // A plain HLine frame draws in the WindowText colour, so copying Dark or Light into it sets
    // the line's colour.
    palette.setColor(QPalette::WindowText, palette.color(colour));
    line->setPalette(palette);
    return line;
}

}  // namespace

frmAbout::frmAbout(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      lblTitle(new QLabel(this)),
      lblVersion(new QLabel(this)),
      Line1{makeLine(QStringLiteral("Line1(0)"), QPalette::Dark, this),
            makeLine(QStringLiteral("Line1(1)"), QPalette::Light, this)},
      cmdOK(new QPushButton(QStringLiteral("OK"), this)),
      cmdSysInfo(new QPushButton(QStringLiteral("&System Info..."), this)) {
    setObjectName(QStringLiteral("frmAbout"));
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    QFont titleFont = lblTitle->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    // Enter presses OK.
    cmdOK->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSysInfo);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle);
    layout->addWidget(lblVersion);
    // Leaves one blank line's height between the version and the rule.
    layout->addSpacing(lblVersion->fontMetrics().lineSpacing());
    auto* rule = new QVBoxLayout;
    // With no gap between the two lines, they read as one etched rule.
    rule->setSpacing(0);
    rule->addWidget(Line1[0]);
    rule->addWidget(Line1[1]);
    layout->addLayout(rule);
    layout->addLayout(buttons);

    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);
    Form_Load();
    // Wide enough for the caption on the title bar, which the layout does not measure.
    const QSize fits = sizeHint();
    // Only the width is raised to the minimum; the height is always the hint's.
    setFixedSize(qMax(fits.width(), Twips(AboutWidth)), fits.height());
}

void frmAbout::Form_Load() {
    setWindowTitle(QStringLiteral("About ") + App::Title());
    lblVersion->setText(
        QStringLiteral("Version %1.%2.%3").arg(App::Major()).arg(App::Minor()).arg(App::Revision()));
    lblTitle->setText(App::Title());
}

void frmAbout::cmdOK_Click() {
    close();
}

void frmAbout::cmdSysInfo_Click() {
    StartSysInfo();
}
