#pragma once

#include <QStringList>

#include "platform/prompts/opener.h"

// An opener that starts nothing and records the paths it was asked to open. Installed for its
// lifetime.
class ScriptedOpener : public platform::Opener {
public:
    ScriptedOpener();
    ~ScriptedOpener() override;

    const QStringList& opened() const { return opened_; }

    void open(const QString& winPath) override { opened_.append(winPath); }

private:
    QStringList opened_;
};
