#pragma once

#include <QString>
#include <optional>

// The frame table: each frame kind's four-letter identifier (what = 1) or English title
// (what = 2). A kind the table lacks gives empty text; any other what gives nothing.
std::optional<QString> ID3FrameInfo(qint32 kind, qint32 what);

// The kind whose identifier this is; 0 (no known frame) for any other text.
qint32 ID3FrameKind(QStringView identifier);

// Kinds named by the tag engine.
namespace FrameKind {
constexpr qint32 None = 0;
constexpr qint32 APIC = 2;
constexpr qint32 COMM = 3;
constexpr qint32 PCNT = 16;
constexpr qint32 TALB = 24;
constexpr qint32 TCON = 27;
constexpr qint32 TIT2 = 36;
constexpr qint32 TPE1 = 48;
constexpr qint32 TRCK = 54;
constexpr qint32 TXXX = 61;
constexpr qint32 TYER = 62;
constexpr qint32 UFID = 63;
constexpr qint32 USLT = 65;
constexpr qint32 WOAR = 69;
constexpr qint32 WXXX = 74;
constexpr qint32 MetaCrypto = 75;
constexpr qint32 MetaCompression = 76;
}  // namespace FrameKind
