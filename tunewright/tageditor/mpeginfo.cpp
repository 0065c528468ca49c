#include "tunewright/tageditor/mpeginfo.h"

#include <cmath>

#include "platform/media/mpegfacts.h"

namespace {

QString lengthText(double seconds, MpegInfo::Style style) {
    const auto whole = static_cast<qint64>(std::llround(seconds));
    const QString minutes = QString::number(whole / 60);
    const QString rest = QString::number(whole % 60);
    return style == MpegInfo::Style::Window
               ? minutes + QStringLiteral(" Mins :") + rest + QStringLiteral(" Secs")
               : minutes + u':' + rest;
}

// MPEG-2.5 is told as the version it is, not as the header's code for it.
QString versionText(int version) {
    return version == 25 ? QStringLiteral("2.5") : QString::number(version);
}

}  // namespace

MpegInfo ReadMpegInfo(const QString& winPath, MpegInfo::Style style) {
    MpegInfo info;
    const std::optional<platform::ReadOnlyFile> file = platform::ReadOnlyFile::open(winPath);
    if (!file) {
        return info;
    }
    info.size = QString::number(file->size());
    const std::optional<platform::MpegFacts> facts = platform::readMpegFacts(*file);
    if (!facts) {
        return info;
    }
    constexpr int MonoMode = 3;
    info.length = lengthText(facts->lengthSeconds, style);
    info.bitRate = QString::number(facts->bitRate);
    if (style == MpegInfo::Style::PlayListRow) {
        info.bitRate += QStringLiteral("bps");
    }
    info.channels = facts->mode == MonoMode ? QStringLiteral("Mono") : QStringLiteral("Stereo");
    info.type = QStringLiteral("Version:") + versionText(facts->version) +
                QStringLiteral("/ Mode") + QString::number(facts->mode);
    info.checksum = facts->crc ? QStringLiteral("Yes") : QStringLiteral("No");
    return info;
}
