#include "tunewright/settings/controlfonts.h"

#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "platform/prompts/fontchoice.h"

namespace {

void collect(const QObject* parent, QList<QWidget*>& into) {
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow() || qobject_cast<QMenuBar*>(widget) ||
            qobject_cast<QMenu*>(widget)) {
            continue;
        }
        into.append(widget);
        collect(widget, into);
    }
}

}  // namespace

QList<QWidget*> ControlFonts::controls(const QWidget* window) {
    QList<QWidget*> found;
    collect(window, found);
    return found;
}

void ControlFonts::give(const QWidget* window, const ControlFont& font) {
    for (QWidget* control : controls(window)) {
        QFont given = control->font();
        if (font.name) {
            // A name that is not installed is asked for as written: fontconfig stands in.
            given.setFamilies({*font.name});
        }
        // A size the control cannot take is passed over, as the system's controls refuse it.
        if (font.points && *font.points > 0 && *font.points <= platform::FontChoice::MaxPoints) {
            given.setPointSizeF(*font.points);
        }
        if (font.bold) {
            given.setBold(*font.bold);
        }
        if (font.italic) {
            given.setItalic(*font.italic);
        }
        control->setFont(given);
        control->setProperty(Charset, font.charset);
    }
}
