#include <QApplication>

#include "platform/prompts/opener.h"
#include "platform/prompts/prompts.h"
#include "platform/ui/qtopener.h"
#include "platform/ui/qtprompts.h"
#include "tunewright/mainwindow/frmmain.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tunewright"));
    platform::QtPrompts prompts;
    platform::setPrompts(&prompts);
    platform::QtOpener opener;
    platform::setOpener(&opener);
    frmMain window;
    window.Form_Load();
    return QApplication::exec();
}
