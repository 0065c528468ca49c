#pragma once

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <functional>
#include <utility>

// A view of a list control that tells of a row chosen by the keyboard, as the system's list
// control reports it like a click: a key made another row the current one and selected it.
template <class View>
class KeyboardRowView : public View {
public:
    KeyboardRowView(std::function<void(int)> rowChosen, QWidget* parent)
        : View(parent), rowChosen_(std::move(rowChosen)) {}

protected:
    void keyPressEvent(QKeyEvent* e) override {
        const QModelIndex before = this->currentIndex();
        View::keyPressEvent(e);
        const QModelIndex now = this->currentIndex();
        // A move with Ctrl only takes the focus along, selecting nothing.
        if (now.isValid() && now.row() != before.row() && this->selectionModel()->isSelected(now)) {
            rowChosen_(now.row());
        }
    }

private:
    std::function<void(int)> rowChosen_;
};
