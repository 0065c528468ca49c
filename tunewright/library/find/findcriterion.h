#pragma once

#include <QString>

// One criteria row of the find: the field it searches, how it joins the rows above ("And" or
// "Or") and the text it looks for.
struct FindCriterion {
    QString field;
    QString joiner;
    QString text;
};
