#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

// The four criteria rows of the "Mp3 Finder" tab: a field box and a search text each, rows 1
// to 3 with their "And"/"Or" pair.
class FindPanel : public QGroupBox {
    Q_OBJECT
public:
    static constexpr int Rows = 4;

    explicit FindPanel(QWidget* parent);

    std::array<QComboBox*, Rows> Combo2{};
    std::array<QLineEdit*, Rows> Text9{};
    // Row i reads element 2i - 1 ("And"); element 2i - 2 is its "Or".
    std::array<QRadioButton*, 2 * (Rows - 1)> Option1{};
    QPushButton* btFind;
    QPushButton* Change;
    QPushButton* Advance;
};
