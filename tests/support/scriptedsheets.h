#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/prompts/propertysheets.h"
#include "platform/ui/qtpropertysheet.h"

// Property sheets for tests: each is built as the real sheet and recorded (its title, icon id
// and tab titles); whileOpen may work its pages before it closes.
class ScriptedSheets : public platform::PropertySheets {
public:
    struct Sheet {
        QString title;
        int icon = 0;
        QStringList tabs;
    };

    ScriptedSheets();
    ~ScriptedSheets() override;

    void show(const platform::PropSheetHeader& header) override;

    QList<Sheet> shown;
    std::function<void(platform::QtPropertySheet&)> whileOpen;
};
