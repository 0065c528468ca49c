/*
 * Starts the GUI program: it installs the Qt prompt and opener services, ends with exit code 1
 * when the machine reports a problem, and otherwise loads the main window and enters the event
 * loop.
 */
#include <QApplication>

#include "platform/machine/machine.h"
#include "platform/process/freedmemory.h"
#include "platform/prompts/opener.h"
#include "platform/prompts/prompts.h"
#include "platform/ui/qtopener.h"
#include "platform/ui/qtprompts.h"
#include "tunewright/mainwindow/frmmain.h"

int main(int argc, char** argv) {
    platform::keepFreedMemory();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tunewright"));
    platform::QtPrompts prompts;
    platform::setPrompts(&prompts);
    platform::QtOpener opener;
    platform::setOpener(&opener);
    // The prompts exist by now, so the problem shows as a critical box before any window is built.
    if (const QString problem = platform::Machine::current().problem(); !problem.isEmpty()) {
        prompts.message(problem, QStringLiteral("tunewright"), platform::Prompts::Buttons::Ok,
                        platform::Prompts::Icon::Critical);
        return 1;
    }
    frmMain window;
    // Form_Load does the start-up work before the event loop begins.
    window.Form_Load();
    return QApplication::exec();
}
