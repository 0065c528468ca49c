#include "tunewright/library/controls/icontheme.h"

#include <QIcon>

void UseIconTheme() {
    // Offscreen Qt looks for themes only in its own resources.
    const QString shared = QStringLiteral("/usr/share/icons");
    QStringList paths = QIcon::themeSearchPaths();
    if (!paths.contains(shared)) {
        paths.append(shared);
        QIcon::setThemeSearchPaths(paths);
    }
    const QString theme = QIcon::themeName();
    if (theme.isEmpty() || theme == QLatin1String("hicolor")) {
        QIcon::setThemeName(QStringLiteral("breeze"));
    }
}
