#include "platform/ui/qtprompts.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>
#include <QTreeView>
#include <QUrl>

#include "platform/dialogs/dialogfolders.h"
#include "platform/machine/machine.h"
#include "platform/paths/drivechoice.h"
#include "platform/ui/qtformatdialog.h"
#include "platform/ui/qtoperationprogress.h"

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
            return QMessageBox::Warning;
        case Prompts::Icon::Information:
            return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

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
        blind += c.isLetter() && c.toLower() != c.toUpper()
                     ? QStringLiteral("[%1%2]").arg(c.toLower(), c.toUpper())
                     : QString(c);
    }
    return blind;
}

// "Mp3 Files|*.MP3|All|*.*" as the Qt dialogs write filters.
QString qtFilter(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts.at(i + 1).split(u';', Qt::SkipEmptyParts)) {
            patterns.append(caseBlindPattern(pattern));
        }
        filters.append(QStringLiteral("%1 (%2)").arg(parts.at(i), patterns.join(u' ')));
    }
    return filters.join(QStringLiteral(";;"));
}

// The system's boxes grow to show their whole title; Qt sizes a box by its text alone, and a
// short text left "Save Settings" as "S...s". The title bar's buttons and icon need room too.
void roomForTitle(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) {
        return;
    }
    QFont bold = box.font();
    bold.setBold(true);
    const int width = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) +
                      5 * box.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

// Room for a song's name, size and type without cutting them.
constexpr QSize DialogRoom(760, 480);

// The host folder of a drive-letter folder; the home folder when it resolves nowhere.
QString hostFolder(const QString& winFolder) {
    const std::optional<QString> host = Machine::current().drives().toHost(winFolder);
    return host ? *host : QDir::homePath();
}

// Qt's own dialog whatever the desktop offers, so that the side bar and the start folder hold:
// the drives in the side bar, opening in the start folder.
void prepare(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.resize(dialog.sizeHint().expandedTo(DialogRoom));
    // The detail view's columns take the room their texts need, the name the rest.
    if (const auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = details->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    const DriveMap& drives = Machine::current().drives();
    QList<QUrl> side;
    for (const QChar letter : drives.letters()) {
        side.append(QUrl::fromLocalFile(drives.hostFolder(letter)));
    }
    dialog.setSidebarUrls(side);
    dialog.setDirectory(hostFolder(dialogFolders().startFolder()));
}

// What the user picked, as drive-letter paths; nothing when the dialog was cancelled or the pick
// lies outside every drive.
std::optional<QStringList> run(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    std::optional<QStringList> picked = windowsChoice(dialog.selectedFiles());
    return picked && !picked->isEmpty() ? picked : std::nullopt;
}

// The files picked in the file dialog, as drive-letter paths; nothing when the user cancelled
// or picked outside every drive.
std::optional<QStringList> pickFiles(const QString& title, const QString& filter,
                                     QFileDialog::FileMode mode,
                                     QFileDialog::AcceptMode accept = QFileDialog::AcceptOpen) {
    QFileDialog dialog(QApplication::activeWindow(), title, QString(), qtFilter(filter));
    prepare(dialog);
    dialog.setFileMode(mode);
    dialog.setAcceptMode(accept);
    // The case-blind patterns are not for the user's eyes; the overwrite question is the
    // program's own.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    std::optional<QStringList> picked = run(dialog);
    if (picked) {
        dialogFolders().rememberFile(picked->first());
    }
    return picked;
}

}  // namespace

Prompts::Button QtPrompts::message(const QString& text, const QString& title, Buttons buttons,
                                   Icon icon) {
    QMessageBox box(boxIcon(icon), title, text, standardButtons(buttons),
                    QApplication::activeWindow());
    roomForTitle(box);
    // A box closed with its close button answers Cancel where it has one, else its only button.
    return answer(box.exec());
}

QStringList QtPrompts::openFiles(const QString& title, const QString& filter) {
    return pickFiles(title, filter, QFileDialog::ExistingFiles).value_or(QStringList());
}

std::optional<QString> QtPrompts::openFile(const QString& title, const QString& filter) {
    const std::optional<QStringList> picked = pickFiles(title, filter, QFileDialog::ExistingFile);
    return picked ? std::optional(picked->first()) : std::nullopt;
}

std::optional<QString> QtPrompts::saveFile(const QString& title, const QString& filter) {
    const std::optional<QStringList> picked =
        pickFiles(title, filter, QFileDialog::AnyFile, QFileDialog::AcceptSave);
    return picked ? std::optional(picked->first()) : std::nullopt;
}

std::optional<QString> QtPrompts::pickFolder(const QString& title) {
    QFileDialog dialog(QApplication::activeWindow(), title);
    prepare(dialog);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    // The folder used last stands chosen among its neighbours; a drive's root is chosen as the
    // folder the dialog shows. Either way "Choose" takes it at once.
    const QString start = dialogFolders().startFolder();
    if (start.size() > 3) {
        dialog.selectFile(hostFolder(start));
    }
    const std::optional<QStringList> picked = run(dialog);
    if (!picked) {
        return std::nullopt;
    }
    dialogFolders().rememberFolder(picked->first());
    return picked->first();
}

std::optional<FontChoice> QtPrompts::pickFont(const FontChoice& start) {
    QFont font(start.name);
    if (start.points > 0) {
        font.setPointSizeF(start.points);
    }
    font.setBold(start.bold);
    font.setItalic(start.italic);
    bool ok = false;
    const QFont picked = QFontDialog::getFont(&ok, font, QApplication::activeWindow());
    if (!ok) {
        return std::nullopt;
    }
    return FontChoice{picked.family(), picked.pointSizeF(), picked.bold(), picked.italic()};
}

std::unique_ptr<OperationProgress> QtPrompts::progress(const QString& title) {
    return std::make_unique<QtOperationProgress>(title);
}

void QtPrompts::formatDrive(QChar letter, bool quick) {
    QtFormatDialog dialog(letter, quick, QApplication::activeWindow());
    dialog.exec();
}

}  // namespace platform
