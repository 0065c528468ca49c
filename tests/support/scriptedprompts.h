#pragma once

#include <QList>
#include <QString>

#include "platform/prompts.h"

// Prompts answered from a queue; every question asked is recorded. Installed for its lifetime.
class ScriptedPrompts : public platform::Prompts {
public:
    struct Asked {
        QString text;
        QString title;
        Buttons buttons;
        Icon icon;
    };

    ScriptedPrompts();
    ~ScriptedPrompts() override;

    // The answer to the next message; with none queued the first button of the box answers.
    void answer(Button button) { answers_.append(button); }
    const QList<Asked>& asked() const { return asked_; }
    QStringList texts() const;

    Button message(const QString& text, const QString& title, Buttons buttons, Icon icon) override;

private:
    QList<Button> answers_;
    QList<Asked> asked_;
};
