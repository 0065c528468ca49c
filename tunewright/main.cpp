#include <QApplication>

#include "platform/machine.h"
#include "platform/opener.h"
#include "platform/prompts.h"
#include "platform/qtopener.h"
#include "platform/qtprompts.h"
#include "tunewright/mainwindow/frmmain.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tunewright"));
    platform::QtPrompts prompts;
    platform::setPrompts(&prompts);
    platform::QtOpener opener;
    platform::setOpener(&opener);
    if (const QString problem = platform::Machine::current().problem(); !problem.isEmpty()) {
        prompts.message(problem, QStringLiteral("tunewright"), platform::Prompts::Buttons::Ok,
                        platform::Prompts::Icon::Critical);
        return 1;
    }
    frmMain window;
    window.Form_Load();
    return QApplication::exec();
}
