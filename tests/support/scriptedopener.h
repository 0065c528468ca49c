#pragma once

#include <QStringList>

#include "platform/prompts/opener.h"

// An opener that starts nothing and records the paths it was asked to open; while opens is
// false it finds no program for them. Installed for its lifetime.
class ScriptedOpener : public platform::Opener {
public:
    ScriptedOpener();
    ~ScriptedOpener() override;

    const QStringList& opened() const { return opened_; }

    bool open(const QString& winPath) override {
        opened_.append(winPath);
        return opens;
    }

    bool opens = true;

private:
    QStringList opened_;
};
