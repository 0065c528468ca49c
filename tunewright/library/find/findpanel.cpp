/*
 * Builds the finder's criteria rows and buttons at fixed pixel positions, 70 pixels apart. Each
 * row gets an editable field box and a search text. Every row but the first also gets a framed
 * "Or"/"And" pair in its own button group, with "Or" checked at the start. The three buttons sit
 * below the last row.
 */
#include "tunewright/library/find/findpanel.h"

#include <QButtonGroup>

FindPanel::FindPanel(QWidget* parent) : QGroupBox(parent) {
    setObjectName(QStringLiteral("Frame4"));
    constexpr int rowHeight = 70;
    for (int i = 0; i < Rows; ++i) {
        const int top = 16 + i * rowHeight;
        Combo2.at(i) = new QComboBox(this);
        Combo2.at(i)->setObjectName(QStringLiteral("Combo2(%1)").arg(i));
        Combo2.at(i)->setEditable(true);
        // Only the offered fields are searched: a typed name stays in the box alone.
        Combo2.at(i)->setInsertPolicy(QComboBox::NoInsert);
        Combo2.at(i)->setGeometry(8, top, 130, 24);
        Text9.at(i) = new QLineEdit(this);
        Text9.at(i)->setObjectName(QStringLiteral("Text9(%1)").arg(i));
        Text9.at(i)->setGeometry(146, top, 143, 24);
        if (i == 0) {
            continue;
        }
        auto* frame = new QGroupBox(this);
        frame->setObjectName(QStringLiteral("Frame5(%1)").arg(i));
        frame->setGeometry(8, top + 28, 281, 32);
        // The group makes the two buttons exclusive within this row, apart from the other rows'
        // pairs.
        auto* group = new QButtonGroup(frame);
        const QString captions[] = {QStringLiteral("Or"), QStringLiteral("And")};
        for (int k = 0; k < 2; ++k) {
            // Row i's pair lands at 2i - 2 ("Or") and 2i - 1 ("And"): row 1 uses elements 0 and 1,
            // and row 3 uses 4 and 5.
            const int element = 2 * i - 2 + k;
            auto* option = new QRadioButton(captions[k], frame);
            option->setObjectName(QStringLiteral("Option1(%1)").arg(element));
            option->setGeometry(8 + k * 80, 6, 70, 20);
            group->addButton(option);
            Option1.at(element) = option;
        }
        Option1.at(2 * i - 2)->setChecked(true);
    }
    btFind = new QPushButton(QStringLiteral("List"), this);
    btFind->setObjectName(QStringLiteral("btFind"));
    // With four rows, the buttons' top is 16 + 4 × 70 = 296.
    btFind->setGeometry(8, 16 + Rows * rowHeight, 88, 28);
    Change = new QPushButton(QStringLiteral("Change"), this);
    Change->setObjectName(QStringLiteral("Change"));
    Change->setGeometry(104, 16 + Rows * rowHeight, 88, 28);
    Advance = new QPushButton(QStringLiteral("Advance"), this);
    Advance->setObjectName(QStringLiteral("Advance"));
    Advance->setGeometry(200, 16 + Rows * rowHeight, 88, 28);
}
