/*
 * Answers the Prompts interface with Qt message boxes and file dialogs parented to the active
 * window. The interface's button sets and icons are mapped onto QMessageBox, and the pressed
 * button is mapped back. Filters written "Name|patterns" become Qt name filters whose patterns
 * match letters in either case. Host paths the dialogs return are turned into drive-letter paths
 * through the current Machine's drives, and a path with no drive is treated as a cancel.
 */
#include "platform/qtprompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>

#include "platform/machine.h"
#include "platform/qtoperationprogress.h"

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
        case Prompts::Buttons::YesYesToAllNoCancel:
            return QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::No | QMessageBox::Cancel;
        case Prompts::Buttons::RetryCancel:
            return QMessageBox::Retry | QMessageBox::Cancel;
        case Prompts::Buttons::AbortRetryIgnore:
            return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    // Reached only with a value outside the enum.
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
            // Exclamation has no Qt icon of that name; Warning is the nearest.
            return QMessageBox::Warning;
        case Prompts::Icon::Information:
            return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// pressed is QMessageBox::exec()'s result, a StandardButton value; Ok and any value not listed
// answer Ok.
Prompts::Button answer(int pressed) {
    switch (pressed) {
        case QMessageBox::Cancel:
            return Prompts::Button::Cancel;
        case QMessageBox::Yes:
            return Prompts::Button::Yes;
        case QMessageBox::YesToAll:
            return Prompts::Button::YesToAll;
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

// A pattern that matches without regard to case, as the system's dialogs match: "*.[mM][pP]3".
QString caseBlindPattern(const QString& pattern) {
    QString blind;
    for (const QChar c : pattern) {
        // Only characters whose lower and upper case differ become a bracket pair; digits, dots
        // and wildcards pass through unchanged.
        blind += c.isLetter() && c.toLower() != c.toUpper()
                     ? QStringLiteral("[%1%2]").arg(c.toLower(), c.toUpper())
                     : QString(c);
    }
    return blind;
}

// "Mp3 Files|*.MP3|All|*.*" as the Qt dialogs write filters.
QString qtFilter(const QString& filter) {
    // The parts alternate name and patterns: "Mp3 Files|*.MP3|All|*.*" gives "Mp3 Files
    // (*.[mM][pP]3);;All (*.*)".
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    // Steps over name-pattern pairs; a final name with no pattern part after it is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        // Several patterns in one pair are separated by ";" and joined with spaces, as Qt expects.
        for (const QString& pattern : parts.at(i + 1).split(u';', Qt::SkipEmptyParts)) {
            patterns.append(caseBlindPattern(pattern));
        }
        filters.append(QStringLiteral("%1 (%2)").arg(parts.at(i), patterns.join(u' ')));
    }
    return filters.join(QStringLiteral(";;"));
}

std::optional<QString> windowsPath(const QString& hostPath) {
    // Nothing when the drives' toWindows has no drive-letter path for the host path.
    return Machine::current().drives().toWindows(hostPath);
}

// The host files picked in the open-file dialog; none when the user cancelled.
QStringList pickFiles(const QString& title, const QString& filter, QFileDialog::FileMode mode) {
    // An empty directory leaves the start folder to Qt; the active window may be null, giving a
    // top-level dialog.
    QFileDialog dialog(QApplication::activeWindow(), title, QString(), qtFilter(filter));
    dialog.setFileMode(mode);
    // The case-blind patterns are not for the user's eyes.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    // Qt dialogs return host paths; callers convert them.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

}  // namespace

Prompts::Button QtPrompts::message(const QString& text, const QString& title, Buttons buttons,
                                   Icon icon) {
    QMessageBox box(boxIcon(icon), title, text, standardButtons(buttons),
                    QApplication::activeWindow());
    // A box closed with its close button answers Cancel where it has one, else its only button.
    return answer(box.exec());
}

QStringList QtPrompts::openFiles(const QString& title, const QString& filter) {
    QStringList picked;
    // One picked file outside every drive discards the whole selection, as if cancelled.
    for (const QString& file : pickFiles(title, filter, QFileDialog::ExistingFiles)) {
        const std::optional<QString> path = windowsPath(file);
        if (!path) {
            return {};
        }
        picked.append(*path);
    }
    return picked;
}

std::optional<QString> QtPrompts::openFile(const QString& title, const QString& filter) {
    const QStringList picked = pickFiles(title, filter, QFileDialog::ExistingFile);
    if (picked.isEmpty()) {
        return std::nullopt;
    }
    // Also nothing when the chosen file lies outside every drive.
    return windowsPath(picked.first());
}

std::optional<QString> QtPrompts::pickFolder(const QString& title) {
    // The dialog starts on the desktop and returns an empty string on cancel.
    const QString folder = QFileDialog::getExistingDirectory(
        QApplication::activeWindow(), title,
        QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    if (folder.isEmpty()) {
        return std::nullopt;
    }
    return windowsPath(folder);
}

std::unique_ptr<OperationProgress> QtPrompts::progress(const QString& title) {
    // The progress window stays open for as long as the caller keeps the returned object.
    return std::make_unique<QtOperationProgress>(title);
}

}  // namespace platform
