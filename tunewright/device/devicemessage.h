#pragma once

#include <QString>

#include "platform/prompts/prompts.h"

// A message box of the player's commands, without a title of its own (the program's name).
platform::Prompts::Button DeviceMessage(
    const QString& text, platform::Prompts::Buttons buttons = platform::Prompts::Buttons::Ok);
