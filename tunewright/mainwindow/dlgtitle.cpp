/*
 * Builds the borderless splash window: a fixed-size widget whose one label shows a picture painted
 * in code. The picture is a vertical blue gradient with five faint lines, the program's name and a
 * line of text beneath it.
 */
#include "tunewright/mainwindow/dlgtitle.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

#include "tunewright/library/controls/twips.h"

namespace {

QPixmap splashPicture() {
    QPixmap picture(520, 316);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, 0, picture.height());
    sky.setColorAt(0, QColor(24, 40, 92));
    sky.setColorAt(1, QColor(92, 140, 210));
    // The gradient fills every pixel of the new pixmap, so none of its unset contents show.
    painter.fillRect(picture.rect(), sky);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 255, 255, 90), 3));
    // The lines run at y 200, 214, 228, 242 and 256, from x 40 to 480, white at alpha 90 of 255.
    for (int i = 0; i < 5; ++i) {
        const int y = 200 + i * 14;
        painter.drawLine(40, y, 480, y);
    }
    QFont font(QStringLiteral("Serif"));
    font.setPixelSize(54);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 60, 520, 90), Qt::AlignCenter, QStringLiteral("tunewright"));
    font.setPixelSize(18);
    font.setBold(false);
    painter.setFont(font);
    painter.drawText(QRect(0, 140, 520, 40), Qt::AlignCenter,
                     QStringLiteral("MP3 tags, play lists and your player"));
    return picture;
}

}  // namespace

dlgTitle::dlgTitle(QWidget* owner)
    : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint), Image1(new QLabel(this)) {
    setObjectName(QStringLiteral("dlgTitle"));
    setFixedSize(Twips(7770), Twips(4725));
    Image1->setObjectName(QStringLiteral("Image1"));
    // The label is a little larger than the window (7800 by 4740 twips against 7770 by 4725), so
    // it covers it; the window clips the rest.
    Image1->setGeometry(TwipsRect(0, 0, 7800, 4740));
    Image1->setPixmap(splashPicture());
}
