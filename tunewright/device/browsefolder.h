#pragma once

#include <QString>

// The folder picker without a title: the folder chosen when its path has a drive (":\"), else
// empty text (cancelled, or a place without a drive path).
QString BrowseFolder();
