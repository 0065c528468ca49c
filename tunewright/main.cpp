#include <QApplication>

#include "platform/prompts.h"
#include "platform/qtprompts.h"
#include "tunewright/library/frmmain.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tunewright"));
    platform::QtPrompts prompts;
    platform::setPrompts(&prompts);
    frmMain window;
    window.Form_Load();
    return QApplication::exec();
}
