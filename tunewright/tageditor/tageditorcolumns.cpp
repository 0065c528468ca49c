/*
 * Lays out the tag editor's two columns in code inside two given group boxes, each widget placed
 * in twips through TwipsRect and given a default font by place. The constructor repeats one layout
 * for V1 and V2, naming each box after its member and column, then adds the widgets only one
 * column has: V1's check box and disabled "Copy TAG" button, and V2's genre line, check box,
 * "More" button and picture box. chosenGenre and chooseGenre read and set the genre combo box
 * passed in, which this code does not create. emptyColumn clears one column's boxes along with
 * that column's genre and check box.
 */
#include "tunewright/tageditor/tageditorcolumns.h"

#include <QLabel>

#include "tunewright/library/controls/twips.h"

namespace {

// All widths and positions are twips. The text rows step down by 360 (240, 600, 960, 1320, 1680).
// The genre row at 2340 clears the 615-tall comment box, which ends at 2295.
constexpr int BoxLeft = 960;
constexpr int BoxWidth = 2175;
constexpr int RowHeight = 315;
constexpr int TitleTop = 240;
constexpr int ArtistTop = 600;
constexpr int AlbumTop = 960;
constexpr int YearTop = 1320;
constexpr int CommentTop = 1680;
constexpr int GenreTop = 2340;
constexpr int CheckTop = 2700;
// BoxLeft + BoxWidth ends at 3135, so the picture box and "More" button in the V2 frame start 225
// twips to the right of the full-width boxes.
constexpr int SideLeft = 3360;

// setPointSizeF keeps fractional sizes such as 8.25 instead of rounding them to a whole point.
QFont font(const char* family, qreal points) {
    QFont chosen{QLatin1String(family)};
    chosen.setPointSizeF(points);
    return chosen;
}

// The boxes and buttons carry the system's small dialog font, not the window's.
template <class Box>
Box* place(Box* box, const QString& name, const QRect& where) {
    box->setObjectName(name);
    box->setGeometry(where);
    box->setFont(font("MS Sans Serif", 8.25));
    return box;
}

// Each caption starts 30 twips below its row's top and is 255 tall, so it ends at 285, inside the
// 315-twip box beside it.
void label(QWidget* frame, const char* name, const char* caption, int left, int top, int width) {
    place(new QLabel(QLatin1String(caption), frame), QLatin1String(name),
          TwipsRect(left, top + 30, width, 255));
}

// The captions stand beside the boxes in both columns.
void labelRows(QWidget* frame) {
    label(frame, "Label1", "Title", 120, TitleTop, 780);
    label(frame, "Label2", "Artist", 120, ArtistTop, 780);
    label(frame, "Label3", "Album", 120, AlbumTop, 780);
    label(frame, "Label4", "Year", 120, YearTop, 780);
    label(frame, "Label5", "Comment", 120, CommentTop, 780);
    // The Track caption shares the year row: it spans 1920 to 2520, between the year box (960 to
    // 1815) and the track box starting at 2520.
    label(frame, "Label6", "Track", 1920, YearTop, 600);
    label(frame, "Label7", "Gener", 120, GenreTop, 780);
}

// The object name joins the base name and the column index, e.g. "Text1" in column 1 becomes
// "Text1(1)", so the two frames' boxes get distinct names.
QLineEdit* lineBox(QWidget* frame, const char* name, int column, const QRect& where) {
    return place(new QLineEdit(frame), QStringLiteral("%1(%2)").arg(name).arg(column), where);
}

// Both columns' check boxes take the same position, each within its own frame, on the row below
// the genre row.
QCheckBox* checkBox(QWidget* frame, const char* name, const char* caption) {
    return place(new QCheckBox(QLatin1String(caption), frame), QLatin1String(name),
                 TwipsRect(BoxLeft, CheckTop, BoxWidth, 255));
}

// Buttons sit on the genre row, 1095 twips wide, with their left edge given per button.
QPushButton* button(QWidget* frame, const char* name, const char* caption, int left) {
    return place(new QPushButton(QLatin1String(caption), frame), QLatin1String(name),
                 TwipsRect(left, GenreTop, 1095, RowHeight));
}

}  // namespace

TagEditorColumns::TagEditorColumns(QGroupBox* v1Frame, QGroupBox* v2Frame, QComboBox* genreBox,
                                   QObject* parent)
    : QObject(parent), Combo1(genreBox) {
    // The array is indexed by V1 = 0 and V2 = 1, so the loop's column is both the frame's index
    // and the slot filled in each member pair.
    const std::array<QGroupBox*, 2> frames = {v1Frame, v2Frame};
    for (int column = V1; column <= V2; ++column) {
        QGroupBox* frame = frames.at(column);
        labelRows(frame);
        Text1.at(column) =
            lineBox(frame, "Text1", column, TwipsRect(BoxLeft, TitleTop, BoxWidth, RowHeight));
        Text2.at(column) =
            lineBox(frame, "Text2", column, TwipsRect(BoxLeft, ArtistTop, BoxWidth, RowHeight));
        Text3.at(column) =
            lineBox(frame, "Text3", column, TwipsRect(BoxLeft, AlbumTop, BoxWidth, RowHeight));
        Text4.at(column) =
            lineBox(frame, "Text4", column, TwipsRect(BoxLeft, YearTop, 855, RowHeight));
        // The track box spans 2520 + 615 = 3135, ending flush with the full-width boxes above it.
        Text6.at(column) =
            lineBox(frame, "Text6", column, TwipsRect(2520, YearTop, 615, RowHeight));
        Text5.at(column) = place(new QPlainTextEdit(frame), QStringLiteral("Text5(%1)").arg(column),
                                 TwipsRect(BoxLeft, CommentTop, BoxWidth, 615));
    }
    // These fonts are set after place has applied its default, so they override it. The combo box
    // never goes through place, so its font is set here directly.
    Text1.at(V1)->setFont(font("MS Serif", 9.75));
    Combo1->setFont(font("MS Sans Serif", 8.25));
    // Text7 lives only in the V2 frame, on the genre row where the V1 frame holds the combo box.
    Text7 = place(new QLineEdit(v2Frame), QStringLiteral("Text7"),
                  TwipsRect(BoxLeft, GenreTop, BoxWidth, RowHeight));
    Check4 = checkBox(v1Frame, "Check4", "V1 Tag Enable");
    Check5 = checkBox(v2Frame, "Check5", "V2 Tag Enable");
    Command6 = button(v1Frame, "Command6", "Copy TAG", 3240);
    // The button starts disabled, and nothing in this constructor enables it.
    Command6->setEnabled(false);
    cmdShowFrame = button(v2Frame, "cmdShowFrame", "More", SideLeft);
    // The picture box runs from 240 down to 2235, ending above the genre row where the "More"
    // button sits at the same left edge.
    Image1 = place(new PictureBox(v2Frame), QStringLiteral("Image1"),
                   TwipsRect(SideLeft, TitleTop, 2640, 1995));
    Image1->setFrameShape(QFrame::Box);
    Image1->setToolTip(QStringLiteral("Click here to add your image!"));
}

// In an editable combo box the typed text can differ from the item at currentIndex. Comparing the
// two tells a listed choice from typed text: with index 3 holding "Rock" but "Rok" typed, the
// result is nullopt, and so it is for index -1.
std::optional<QString> TagEditorColumns::chosenGenre() const {
    const int index = Combo1->currentIndex();
    if (index < 0 || Combo1->currentText() != Combo1->itemText(index)) {
        return std::nullopt;
    }
    return Combo1->itemText(index);
}

// MatchFixedString with MatchCaseSensitive requires the whole text with exact case, so "rock" does
// not find "Rock". On a miss the current index is left as it was.
bool TagEditorColumns::chooseGenre(const QString& name) {
    const int index = Combo1->findText(name, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index < 0) {
        return false;
    }
    Combo1->setCurrentIndex(index);
    return true;
}

// Clears the boxes both columns share, then the column's own genre and check box. The picture box
// and "Copy TAG" button are left untouched.
void TagEditorColumns::emptyColumn(Column column) {
    for (QLineEdit* box : {Text1.at(column), Text2.at(column), Text3.at(column), Text4.at(column),
                           Text6.at(column)}) {
        box->clear();
    }
    Text5.at(column)->clear();
    if (column == V1) {
        // Setting the index to -1 drops the choice, and clearing the edit text drops typed text;
        // after both, chosenGenre returns nullopt.
        Combo1->setCurrentIndex(-1);
        Combo1->clearEditText();
        Check4->setChecked(false);
    } else {
        Text7->clear();
        Check5->setChecked(false);
    }
}
