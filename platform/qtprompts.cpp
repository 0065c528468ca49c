#include "platform/qtprompts.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {

namespace {

QMessageBox::StandardButtons standardButtons(Prompts::Buttons buttons) {
    switch (buttons) {
        case Prompts::Buttons::Ok:
            return QMessageBox::Ok;
        case Prompts::Buttons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case Prompts::Buttons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case Prompts::Buttons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case Prompts::Buttons::RetryCancel:
            return QMessageBox::Retry | QMessageBox::Cancel;
        case Prompts::Buttons::AbortRetryIgnore:
            return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon boxIcon(Prompts::Icon icon) {
    switch (icon) {
        case Prompts::Icon::None:
            return QMessageBox::NoIcon;
        case Prompts::Icon::Critical:
            return QMessageBox::Critical;
        case Prompts::Icon::Question:
            return QMessageBox::Question;
        case Prompts::Icon::Exclamation:
            return QMessageBox::Warning;
        case Prompts::Icon::Information:
            return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

Prompts::Button answer(int pressed) {
    switch (pressed) {
        case QMessageBox::Cancel:
            return Prompts::Button::Cancel;
        case QMessageBox::Yes:
            return Prompts::Button::Yes;
        case QMessageBox::No:
            return Prompts::Button::No;
        case QMessageBox::Retry:
            return Prompts::Button::Retry;
        case QMessageBox::Abort:
            return Prompts::Button::Abort;
        case QMessageBox::Ignore:
            return Prompts::Button::Ignore;
        default:
            return Prompts::Button::Ok;
    }
}

}  // namespace

Prompts::Button QtPrompts::message(const QString& text, const QString& title, Buttons buttons,
                                   Icon icon) {
    QMessageBox box(boxIcon(icon), title, text, standardButtons(buttons),
                    QApplication::activeWindow());
    // A box closed with its close button answers Cancel where it has one, else its only button.
    return answer(box.exec());
}

}  // namespace platform
