#pragma once

#include <QIcon>
#include <QLabel>
#include <QStatusBar>
#include <array>

// The main window's status bar: four text panels, numbered 1 to 4. Panel 1 takes the free width.
class StatusPanels : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusPanels(QWidget* parent);

    QString text(int panel) const { return panel_(panel)->text(); }
    void setText(int panel, const QString& text) { panel_(panel)->setText(text); }
    QString toolTip(int panel) const { return panel_(panel)->toolTip(); }
    void setToolTip(int panel, const QString& text) { panel_(panel)->setToolTip(text); }
    int panelWidth(int panel) const { return panel_(panel)->width(); }
    void setPanelWidth(int panel, int width) { panel_(panel)->setFixedWidth(width); }
    // The picture at the panel's left edge; a null one takes it away.
    void setPicture(int panel, const QIcon& picture);
    bool hasPicture(int panel) const { return !pictures_.at(panel - 1)->isHidden(); }

private:
    QLabel* panel_(int panel) const { return panels_.at(panel - 1); }
    std::array<QLabel*, 4> panels_{};
    std::array<QLabel*, 4> pictures_{};
};
