/*
 * Maps each popup source to a fixed table of "&Edit" entry switches. PopupSwitches hands back a
 * span over the static array for that source, so the storage lasts the whole run and nothing is
 * copied. Only the entries a table names are switched.
 */
#include "tunewright/mainwindow/popupswitches.h"

namespace {

constexpr auto Off = PopupSwitch::Off;
constexpr auto On = PopupSwitch::On;
constexpr auto WithSong = PopupSwitch::OnWithCurrentSong;
// Passed as the third field so that most FolderFiles switches act at any mouse button; the other
// tables leave it at its default, false.
constexpr bool AnyButton = true;

const PopupSwitch PlayList[] = {
    {"mnuiPicture", Off}, {"mnuDPicture", Off}, {"remove", On},
    {"mnuV1toV2", Off},   {"mnuV2ToV1", Off},   {"mnuRemV1", Off},
    {"mnuRemV2", Off},    {"mnuUpdate", Off},   {"fileinfo", WithSong},
};

const PopupSwitch FolderFiles[] = {
    {"mnuAddFiles", Off, AnyButton},  {"mnuDeleteItem", Off, AnyButton},
    {"remove", Off, AnyButton},       {"mnuAll", Off, AnyButton},
    {"removeall", Off, AnyButton},    {"mnuDeleteSelectFile", Off, AnyButton},
    {"mnuMove2Disk", Off, AnyButton}, {"fileinfo", WithSong},
};

const PopupSwitch FindResults[] = {
    {"mnuiPicture", Off}, {"mnuDPicture", Off}, {"mnuAddFiles", Off},   {"remove", On},
    {"mnuV1toV2", Off},   {"mnuV2ToV1", Off},   {"fileinfo", WithSong},
};

const PopupSwitch SongTree[] = {
    {"mnuiPicture", Off}, {"mnuDPicture", Off}, {"remove", Off},
    {"mnuV1toV2", Off},   {"mnuV2ToV1", Off},   {"mnuRemV1", Off},
    {"mnuRemV2", Off},    {"mnuUpdate", Off},   {"fileinfo", Off},
};

}  // namespace

std::span<const PopupSwitch> PopupSwitches(PopupSource source) {
    switch (source) {
        case PopupSource::PlayList:
            return PlayList;
        case PopupSource::FolderFiles:
            return FolderFiles;
        case PopupSource::FindResults:
            return FindResults;
        case PopupSource::SongTree:
            return SongTree;
    }
    // Reached only for a value outside the four enumerators; the empty span switches nothing.
    return {};
}
