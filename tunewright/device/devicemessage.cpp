/*
 * Shows a message box with the application's name as its title and no icon, and returns the button
 * pressed.
 */
#include "tunewright/device/devicemessage.h"

#include <QCoreApplication>

platform::Prompts::Button DeviceMessage(const QString& text, platform::Prompts::Buttons buttons) {
    return platform::prompts().message(text, QCoreApplication::applicationName(), buttons,
                                       platform::Prompts::Icon::None);
}
