/*
 * Builds the main window by hand. The constructor makes the cool bar and its two toolbars, the
 * three tabs with their controls and the status bar in the client area, each placed in twips. It
 * then wires the other parts and hands the command groups a WindowParts. LaidOutPlaces adopts the
 * client area, each tab page and the five frames. Resizes of the client area and cool bar arrive
 * through the event filter, and activation sets the caption to the current tab's text. Closing
 * shuts the progress and splash windows and tells the help commands.
 */
#include "tunewright/mainwindow/frmmain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTabBar>
#include <QToolButton>

#include "platform/dialogs/dialogfolders.h"
#include "tunewright/device/devicecommands.h"
#include "tunewright/help/helpcommands.h"
#include "tunewright/library/controls/frmpbar.h"
#include "tunewright/library/controls/icontheme.h"
#include "tunewright/library/controls/laidoutplaces.h"
#include "tunewright/library/controls/twips.h"
#include "tunewright/library/controls/windowpictures.h"
#include "tunewright/library/find/findcommands.h"
#include "tunewright/library/playlistedit/playlisteditcommands.h"
#include "tunewright/library/playlists/playlistcommands.h"
#include "tunewright/mainwindow/dlgtitle.h"
#include "tunewright/settings/settingscommands.h"
#include "tunewright/tageditor/tageditorcommands.h"

namespace {

// A button's caption is its text, its object name and its picture key; a non-empty menu turns it
// into a split button.
struct ToolbarButton {
    const char* caption;
    QStringList menu;
};

// Menu entries are named after their own text, so a handler can tell them apart by objectName.
QToolBar* makeToolbar(const QString& name, const QList<ToolbarButton>& buttons, QWidget* parent) {
    auto* bar = new QToolBar(parent);
    bar->setObjectName(name);
    bar->setIconSize({16, 16});
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The bars stay where the window places them; the user cannot drag them away.
    bar->setMovable(false);
    for (const ToolbarButton& b : buttons) {
        const QString caption = QString::fromLatin1(b.caption);
        QAction* action = bar->addAction(ToolbarPicture(caption), caption);
        action->setObjectName(caption);
        if (b.menu.isEmpty()) {
            continue;
        }
        auto* menu = new QMenu(bar);
        for (const QString& entry : b.menu) {
            menu->addAction(entry)->setObjectName(entry);
        }
        action->setMenu(menu);
        // widgetForAction gives the QToolButton that the bar made for the action. MenuButtonPopup
        // lets its main part fire the action while its arrow opens the menu.
        auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
        button->setPopupMode(QToolButton::MenuButtonPopup);
    }
    return bar;
}

// The frames are intrinsic controls, with the system's small dialog font.
QFont intrinsicFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    return font;
}

QGroupBox* makeFrame(const QString& name, const QString& caption, const QRect& place,
                     QWidget* parent) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    frame->setGeometry(place);
    frame->setFont(intrinsicFont());
    return frame;
}

QTreeWidget* makeTree(const QString& name, const QRect& place, QWidget* parent) {
    auto* tree = new QTreeWidget(parent);
    tree->setObjectName(name);
    tree->setHeaderHidden(true);
    tree->setGeometry(place);
    return tree;
}

SongListView* makeList(const QString& name, const QStringList& captions, const QRect& place,
                       QWidget* parent) {
    auto* list = new SongListView(name, captions, parent);
    list->setGeometry(place);
    return list;
}

// The play and find lists both have eight columns but differ in two captions: "File Name" against
// "Filename" and "Size" against "Filesize".
const QStringList PlayListColumns = {"#",      "File Name", "Time",  "Title",
                                     "Artist", "Album",     "Genre", "Size"};
const QStringList FindColumns = {"#",      "Filename", "Time",  "Title",
                                 "Artist", "Album",    "Genre", "Filesize"};

}  // namespace

frmMain::frmMain() : client_(new QWidget(this)), places_(new LaidOutPlaces(this)) {
    UseIconTheme();
    setObjectName(QStringLiteral("frmMain"));
    QFont windowFont(QStringLiteral("Times New Roman"));
    windowFont.setPointSizeF(11.25);
    // The window font is set before buildTabs, so font() there gives Times New Roman 11.25 to the
    // play list's tree and list.
    setFont(windowFont);
    setWindowIcon(QIcon(QStringLiteral(":/tunewright/tunewright.svg")));
    client_->setObjectName(QStringLiteral("frmMain.client"));
    setCentralWidget(client_);
    buildCoolBar();
    buildTabs();
    // The status bar starts at 7935 twips and is 375 tall, so it ends at 8310, the client area's
    // height set below.
    StatusBar1 = new StatusPanels(client_);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setGeometry(TwipsRect(0, 7935, 11130, 375));
    connectFolderBrowser();
    layOutRowIcons();
    connectSongTree();
    connectSongCollection();
    buildMenus();
    connectToolbar1();
    connectPopups();
    connectSorting();
    // parts() reads the control pointers when it is called, so the command groups are made only
    // after buildTabs, buildCoolBar and the status bar have set them.
    tagEditor_ = std::make_unique<TagEditorCommands>(parts(), Frame2, Frame3, Combo1);
    playlists_ = std::make_unique<PlaylistCommands>(parts());
    find_ = std::make_unique<FindCommands>(parts(), Frame4, [this] { AddMp3Folder(); });
    // These lambdas reach tagEditor_ only when they are called, and it was made just above.
    playListEdit_ = std::make_unique<PlayListEditCommands>(
        parts(), PlayListEditCommands::EditorCommands{[this] { tagEditor_->fileinfo_Click(); },
                                                      [this] { tagEditor_->UpdateTagFromForm(); }});
    settings_ = std::make_unique<SettingsCommands>(parts());
    device_ = std::make_unique<DeviceCommands>(parts());
    help_ = std::make_unique<HelpCommands>(parts());
    // The dialogs open on the current song's drive while nothing else was used.
    platform::dialogFolders().setSongSource([this] { return StatusBar1->text(1); });
    // Only the menus take the desktop's face.
    menuBar()->setFont(QApplication::font("QMenuBar"));
    // Adoption comes after every control has been made and given its geometry.
    adoptLayout();
    // The layout gives the client area its size, which is also the least it can have; the menu
    // bar stands above it.
    client_->setMinimumSize(Twips(11130), Twips(8310));
    // The height is the client area's 8310 twips plus the menu bar's hinted height, since the menu
    // bar stands above the central widget.
    resize(Twips(11130), Twips(8310) + menuBar()->sizeHint().height());
    // These filters are the only way eventFilter learns of the two resizes it turns into
    // Form_Resize and CoolBar1_HeightChanged.
    client_->installEventFilter(this);
    CoolBar1->installEventFilter(this);
}

void frmMain::adoptLayout() {
    places_->adopt(client_);
    for (int tab = 0; tab < SSTab1->count(); ++tab) {
        // A tab keeps the margin its controls stand off at the left at its far edges too. It is
        // painted in the window's colour, as the frame that stands opaque on it.
        QWidget* page = SSTab1->widget(tab);
        page->setContentsMargins(0, 0, Twips(120), Twips(120));
        page->setAutoFillBackground(true);
        places_->adopt(page);
    }
    // The group boxes are containers too: Combo1 sits in Frame2, and tvMp3List and ListView2 sit
    // in the two Frame1 boxes.
    for (QWidget* frame : {static_cast<QWidget*>(Frame2), static_cast<QWidget*>(Frame3),
                           static_cast<QWidget*>(Frame4), static_cast<QWidget*>(Frame1_0),
                           static_cast<QWidget*>(Frame1_1)}) {
        places_->adopt(frame);
    }
}

frmMain::~frmMain() {
    // The song source lambda captures this, so it is cleared here; otherwise the dialogs would
    // call into a destroyed window.
    platform::dialogFolders().setSongSource({});
}

// The menu lookup, row paths, progress window and folder walker are passed as lambdas. A command
// group reaches them only when it calls, so the progress window and walker are still made only on
// first use.
WindowParts frmMain::parts() {
    return {this,
            SSTab1,
            Toolbar1,
            Toolbar2,
            LstV,
            lvFindFile,
            ListView2,
            tvMp3List,
            StatusBar1,
            [this](const QString& name) { return menuEntry(name); },
            [this](int row) { return LstVPath(row); },
            [this]() -> frmPBar& { return progressWindow(); },
            [this]() -> FolderWalker& { return DFiles().walker(); }};
}

void frmMain::buildCoolBar() {
    CoolBar1 = new QWidget(client_);
    CoolBar1->setObjectName(QStringLiteral("CoolBar1"));
    // Two bands of at least 525 twips fit in the bar's 1140; the tabs start at 1200 until
    // CoolBar1_HeightChanged moves them right under the bar.
    CoolBar1->setGeometry(TwipsRect(0, 0, 11295, 1140));
    auto* bands = new QVBoxLayout(CoolBar1);
    bands->setContentsMargins(0, 0, 0, 0);
    bands->setSpacing(0);
    // Each band's row holds only a stretch; the toolbars are made with the window as their parent,
    // not inside these bands.
    for (const char* tag : {"ToolBar1", "ToolBar2"}) {
        auto* band = new QFrame(CoolBar1);
        band->setObjectName(QLatin1String(tag));
        band->setFrameShape(QFrame::StyledPanel);
        band->setMinimumHeight(Twips(525));
        auto* row = new QHBoxLayout(band);
        row->setContentsMargins(2, 0, 0, 0);
        row->addStretch();
        bands->addWidget(band);
    }
    Toolbar1 = makeToolbar(QStringLiteral("Toolbar1"),
                           {{"Open", {"Playlist"}},
                            {"Save", {"Save List"}},
                            {"Add Files", {"Add Directory", "Remove", "Clear All"}},
                            {"Option", {}},
                            {"Treeview", {"ByTitle", "ByArtist", "ByAlbum"}},
                            {"View", {"Large Icon", "Small Icon", "List", "Detail"}}},
                           this);
    // Only "Open" gets a tooltip that differs from its caption.
    Toolbar1->actions().first()->setToolTip(QStringLiteral("Open File"));
    Toolbar1->resize(Twips(6600), Twips(525));
    Toolbar2 = makeToolbar(QStringLiteral("Toolbar2"),
                           {{"Play", {}},
                            {"Info", {}},
                            {"Update", {}},
                            {"Random", {}},
                            {"MoveUp", {}},
                            {"MoveDown", {}},
                            {"Remove All", {}}},
                           this);
    Toolbar2->resize(Twips(7200), Twips(525));
}

void frmMain::buildTabs() {
    SSTab1 = new QTabWidget(client_);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setGeometry(TwipsRect(0, 1200, 15015, 9855));
    // Tab height is set through a style sheet of 520 twips turned into pixels.
    SSTab1->tabBar()->setStyleSheet(
        QStringLiteral("QTabBar::tab { height: %1px; }").arg(Twips(520)));
    auto* editor = new QWidget;
    Frame2 = makeFrame(QStringLiteral("Frame2"), QStringLiteral("ID3 V1"),
                       TwipsRect(120, 360, 4455, 3015), editor);
    // The genre box takes a chosen genre or a typed one; a typed one never joins the list.
    Combo1 = new QComboBox(Frame2);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setGeometry(TwipsRect(960, 2340, 2175, 315));
    Frame3 = makeFrame(QStringLiteral("Frame3"), QStringLiteral("ID3 V2"),
                       TwipsRect(4680, 360, 6375, 3015), editor);
    tvDir = makeTree(QStringLiteral("tvDir"), TwipsRect(120, 3480, 4455, 3015), editor);
    LstV = makeList(QStringLiteral("LstV"), {"#", "File Name", "Size"},
                    TwipsRect(4680, 3480, 10095, 3015), editor);
    SSTab1->addTab(editor, QStringLiteral("ID3 Editor"));

    auto* finder = new QWidget;
    Frame4 = new FindPanel(finder);
    Frame4->setGeometry(TwipsRect(120, 480, 4455, 6255));
    Frame4->setFont(intrinsicFont());
    lvFindFile = makeList(QStringLiteral("lvFindFile"), FindColumns,
                          TwipsRect(4680, 600, 6375, 6135), finder);
    // Every find column is 2540 twips wide, "#" included, whereas the play list's "#" gets only
    // 706.
    for (int column = 0; column < FindColumns.size(); ++column) {
        lvFindFile->setColumnWidth(column, Twips(2540));
    }
    SSTab1->addTab(finder, QStringLiteral("Mp3 Finder"));

    auto* playList = new QWidget;
    // The song tree's frame has no caption; tvMp3List is placed at (120, 240) inside it.
    Frame1_0 = makeFrame(QStringLiteral("Frame1(0)"), QString(), TwipsRect(120, 480, 2655, 6255),
                         playList);
    tvMp3List = makeTree(QStringLiteral("tvMp3List"), TwipsRect(120, 240, 2415, 5535), Frame1_0);
    Frame1_1 = makeFrame(QStringLiteral("Frame1(1)"), QStringLiteral("Files"),
                         TwipsRect(2880, 480, 8655, 6255), playList);
    ListView2 = makeList(QStringLiteral("ListView2"), PlayListColumns,
                         TwipsRect(120, 240, 7935, 5535), Frame1_1);
    // The lists keep the window's face inside the frames.
    tvMp3List->setFont(font());
    ListView2->setFont(font());
    // The two frames overlap as the resize rule sizes them; "Files" stands whole on top.
    Frame1_1->setAutoFillBackground(true);
    Frame1_1->raise();
    ListView2->setColumnWidth(0, Twips(706));
    for (int column = 1; column < PlayListColumns.size(); ++column) {
        ListView2->setColumnWidth(column, Twips(2540));
    }
    SSTab1->addTab(playList, QStringLiteral("Play List Edit"));
    // The play list tab is made current before currentChanged is connected, so SSTab1_Click does
    // not run during construction for any tab change.
    SSTab1->setCurrentIndex(TabPlayList);
    connect(SSTab1, &QTabWidget::currentChanged, this, &frmMain::SSTab1_Click);
}

frmPBar& frmMain::progressWindow() {
    if (!progress_) {
        progress_ = std::make_unique<frmPBar>(this);
    }
    return *progress_;
}

// Each activation resets the caption before the base class handles the event, which is then passed
// on unchanged.
bool frmMain::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) {
        Form_Activate();
    }
    return QMainWindow::event(e);
}

bool frmMain::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::Resize) {
        if (watched == client_) {
            Form_Resize();
        } else if (watched == CoolBar1 && CoolBar1->height() != coolBarHeight_) {
            coolBarHeight_ = CoolBar1->height();
            CoolBar1_HeightChanged();
        }
    }
    // The filter only watches; every event still reaches its target.
    return QMainWindow::eventFilter(watched, e);
}

// The close is always accepted, after Form_Unload has run.
void frmMain::closeEvent(QCloseEvent* e) {
    Form_Unload();
    e->accept();
}

void frmMain::Form_Activate() {
    setWindowTitle(SSTab1->tabText(SSTab1->currentIndex()));
}

void frmMain::CoolBar1_HeightChanged() {
    // The tabs keep their x and take the cool bar's bottom as their top: a bar at 0 that is 1140
    // twips tall puts them at 1140 instead of 1200.
    places_->move(SSTab1, places_->place(SSTab1).x(), CoolBar1->y() + CoolBar1->height());
}

void frmMain::Form_Unload() {
    // The splash and the progress window belong to the main window and close with it.
    if (progress_) {
        progress_->close();
    }
    if (splash_) {
        splash_->close();
    }
    help_->Form_Unload();
}

// Without a screen the window stays where it is. Otherwise it is centred on the full screen
// geometry, so a taskbar is counted in.
void frmMain::centreOnScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen) {
        return;
    }
    // With a 1920 by 1080 screen at (0, 0) and a 520 by 316 window, the window moves to (700,
    // 382).
    const QRect area = screen->geometry();
    window->move(area.x() + (area.width() - window->width()) / 2,
                 area.y() + (area.height() - window->height()) / 2);
}
