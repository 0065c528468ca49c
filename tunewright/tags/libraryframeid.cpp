/*
 * Builds once, on first use, a two-way map between the id3 library's frame IDs and the frame
 * table's kinds. It matches the name the library gives each frame against the table's identifiers.
 * It also records which kinds' library frames carry the field the engine edits. Every lookup goes
 * through the single Translation returned by translation().
 */
#include "tunewright/tags/libraryframeid.h"

#include <id3/field.h>
#include <id3/id3lib_frame.h>

#include <QHash>
#include <QSet>
#include <QString>

#include "tunewright/tags/id3frameinfo.h"

namespace {

struct Translation {
    QHash<int, qint32> kinds;  // by library frame
    QHash<qint32, ID3_FrameID> frames;
    QSet<qint32> valued;  // kinds whose frames have their value field

    // Every library ID strictly between NOFRAME and LASTFRAMEID is tried. IDs whose name is no
    // table identifier are left out, so TableKind gives 0 for them.
    Translation() {
        ID3_FrameInfo info;
        for (int id = ID3FID_NOFRAME + 1; id < ID3FID_LASTFRAMEID; ++id) {
            // Frames the library reads but cannot describe have no name.
            const char* name = info.LongName(ID3_FrameID(id));
            const qint32 kind = name ? ID3FrameKind(QString::fromLatin1(name)) : FrameKind::None;
            if (kind != FrameKind::None) {
                add(ID3_FrameID(id), kind);
            }
        }
        // The meta frames have no identifier of their own to meet by.
        add(ID3FID_METACRYPTO, FrameKind::MetaCrypto);
        add(ID3FID_METACOMPRESSION, FrameKind::MetaCompression);
    }

    // QHash::insert overwrites, so if two library IDs share a kind, frames keeps the one added
    // last while kinds keeps both.
    void add(ID3_FrameID id, qint32 kind) {
        kinds.insert(id, kind);
        frames.insert(kind, id);
        // A throwaway library frame is built only to ask whether it has the field ValueField names
        // for that kind.
        if (ID3_Frame(id).Contains(ValueField(kind))) {
            valued.insert(kind);
        }
    }
};

const Translation& translation() {
    // A function-local static, so it is built on the first call and only once, even when several
    // threads call at the same time.
    static const Translation table;
    return table;
}

}  // namespace

qint32 TableKind(ID3_FrameID id) {
    return translation().kinds.value(id, FrameKind::None);
}

std::optional<ID3_FrameID> LibraryFrameID(qint32 kind) {
    const auto& frames = translation().frames;
    const auto found = frames.constFind(kind);
    return found == frames.constEnd() ? std::nullopt : std::optional(*found);
}

bool HoldsValue(qint32 kind) {
    // APIC counts as editable even when its library frame lacks the value field.
    return kind == FrameKind::APIC || translation().valued.contains(kind);
}

// For example, PCNT uses the counter field, while APIC, COMM and every kind not listed fall to the
// text field.
ID3_FieldID ValueField(qint32 kind) {
    switch (kind) {
        case FrameKind::PCNT:
            return ID3FN_COUNTER;
        case FrameKind::UFID:
            return ID3FN_DATA;
        case FrameKind::WOAR:
        case FrameKind::WXXX:
            return ID3FN_URL;
        default:
            return ID3FN_TEXT;
    }
}
