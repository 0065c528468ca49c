#pragma once

#include <QList>
#include <QString>
#include <optional>

class QWidget;

// What a font command gives each control; what it leaves out the control keeps.
struct ControlFont {
    std::optional<QString> name;
    std::optional<double> points;
    std::optional<bool> bold;
    std::optional<bool> italic;
    int charset = 0;
};

// The fonts of a window's controls: every widget inside the window in the order it was made,
// leaving out the menus and the windows it owns, and the window's own font.
class ControlFonts {
public:
    // The property that keeps a control's character set, which Qt fonts do not have.
    static constexpr const char* Charset = "Charset";

    static QList<QWidget*> controls(const QWidget* window);
    static void give(const QWidget* window, const ControlFont& font);
};
