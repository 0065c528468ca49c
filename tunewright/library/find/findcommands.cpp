/*
 * Wires the finder panel's "List" button and each row's field box to the window, and turns the
 * panel's rows into criteria for the matching. A find empties the found list, collects a folder
 * first when the song table's first record is unused, flags the matching songs, lists them and
 * updates the status counts. Choosing a field in a row refills the row below with the remaining
 * fields.
 */
#include "tunewright/library/find/findcommands.h"

#include "tunewright/library/find/fieldchoices.h"
#include "tunewright/library/find/findpanel.h"
#include "tunewright/library/find/foundsongs.h"
#include "tunewright/library/find/songmatching.h"
#include "tunewright/library/songs/listpanels.h"
#include "tunewright/library/songs/songs.h"

FindCommands::FindCommands(const WindowParts& parts, FindPanel* Frame4,
                           std::function<void()> addMp3Folder)
    : parts_(parts), Frame4_(Frame4), addMp3Folder_(std::move(addMp3Folder)) {
    // The window is the connections' context, so they end when the window is destroyed.
    QObject* context = parts_.window;
    QObject::connect(Frame4_->btFind, &QPushButton::clicked, context, [this] { btFind_Click(); });
    for (int row = 0; row < FindPanel::Rows; ++row) {
        QObject::connect(Frame4_->Combo2.at(row), &QComboBox::activated, context,
                         [this, row] { Combo2_Click(row); });
    }
}

QList<FindCriterion> FindCommands::criteria() const {
    QList<FindCriterion> rows;
    for (int i = 0; i < FindPanel::Rows; ++i) {
        // Row i reads its "And" button at 2i - 1; for example, row 2 reads Option1(3). Row 0 has
        // no pair and always counts as "Or".
        const bool joinedByAnd = i > 0 && Frame4_->Option1.at(2 * i - 1)->isChecked();
        rows.append({Frame4_->Combo2.at(i)->currentText(),
                     joinedByAnd ? QStringLiteral("And") : QStringLiteral("Or"),
                     Frame4_->Text9.at(i)->text()});
    }
    return rows;
}

void FindCommands::btFind_Click() {
    SongListView& found = *parts_.lvFindFile;
    found.rows().clear();
    if (!Songs.record(1).isUsed()) {
        addMp3Folder_();
    }
    MatchSongs(criteria());
    ListFoundSongs(found.rows());
    // The list the find filled is timed, whatever tab the collection brought to view.
    ShowFileCount(*parts_.StatusBar1, found);
    ShowListPlayTime(*parts_.StatusBar1, found);
}

void FindCommands::Combo2_Click(int row) {
    // The last row has no row below it to refill.
    if (row + 1 >= FindPanel::Rows) {
        return;
    }
    const QComboBox* picked = Frame4_->Combo2.at(row);
    QStringList fields;
    for (int item = 0; item < picked->count(); ++item) {
        fields.append(picked->itemText(item));
    }
    QComboBox* next = Frame4_->Combo2.at(row + 1);
    next->clear();
    next->addItems(FieldsAfterChoice(fields, picked->currentText()));
    // The row below offers its fields and names none until the user picks one.
    next->setCurrentIndex(-1);
}
