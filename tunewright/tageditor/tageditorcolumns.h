#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>
#include <optional>

#include "tunewright/tageditor/picturebox.h"

// The two columns of the tag editor: the ID3v1 block's boxes in one frame, the ID3v2 tag's in
// the other. Index 0 of each pair is the ID3v1 box, index 1 the ID3v2 box.
class TagEditorColumns : public QObject {
    Q_OBJECT
public:
    // Lays the boxes out in the two frames, around the genre box already in the first.
    TagEditorColumns(QGroupBox* v1Frame, QGroupBox* v2Frame, QComboBox* genreBox, QObject* parent);

    enum Column { V1 = 0, V2 = 1 };

    std::array<QLineEdit*, 2> Text1{};       // title
    std::array<QLineEdit*, 2> Text2{};       // artist
    std::array<QLineEdit*, 2> Text3{};       // album
    std::array<QLineEdit*, 2> Text4{};       // year
    std::array<QPlainTextEdit*, 2> Text5{};  // comment
    std::array<QLineEdit*, 2> Text6{};       // track
    QComboBox* Combo1;                       // the ID3v1 genre: an entry of the list, or typed
    QLineEdit* Text7;                        // the ID3v2 genre text
    QCheckBox* Check4;                       // "V1 Tag Enable"
    QCheckBox* Check5;                       // "V2 Tag Enable"
    PictureBox* Image1;
    QPushButton* Command6;
    QPushButton* cmdShowFrame;

    // The genre list entry chosen in the genre box; none when the box holds typed text or
    // nothing.
    std::optional<QString> chosenGenre() const;
    // Chooses the entry that is exactly the text; false, and the choice kept, when none is.
    bool chooseGenre(const QString& name);
    // Empties the column's boxes, its genre box (no choice, no text) and unticks its check box.
    void emptyColumn(Column column);
};
