#include "tunewright/settings/settingstext.h"

#include <QList>
#include <limits>

namespace {

enum class Form { Integer, Text, Truth };

struct SettingLine {
    const char* key;
    Form form;
    qint16 SettingRecord::*number;
    QString SettingRecord::*text;
};

// The file's lines in their order, which differs from the record's at lines 16 and 17.
const SettingLine Lines[] = {
    {"CheckFont=", Form::Integer, &SettingRecord::CheckFont, nullptr},
    {"CheckMp3Files=", Form::Integer, &SettingRecord::CheckMp3Files, nullptr},
    {"CheckMyDoc=", Form::Integer, &SettingRecord::CheckMyDoc, nullptr},
    {"CheckMyFav=", Form::Integer, &SettingRecord::CheckMyFav, nullptr},
    {"EnSubDirSearching=", Form::Integer, &SettingRecord::EnSubDirSearching, nullptr},
    {"EnUpdateMp3Tag=", Form::Integer, &SettingRecord::EnUpdateMp3Tag, nullptr},
    {"CustomFontSelect=", Form::Text, nullptr, &SettingRecord::CustomFontSelect},
    {"FontName=", Form::Text, nullptr, &SettingRecord::FontName},
    {"FontSize=", Form::Integer, &SettingRecord::FontSize, nullptr},
    {"FontBold=", Form::Truth, &SettingRecord::FontBold, nullptr},
    {"FontItaly=", Form::Truth, &SettingRecord::FontItaly, nullptr},
    {"SyncMp3Select=", Form::Integer, &SettingRecord::SyncMp3Select, nullptr},
    {"SyncMyDoc=", Form::Integer, &SettingRecord::SyncMyDoc, nullptr},
    {"SyncMyFav=", Form::Integer, &SettingRecord::SyncMyFav, nullptr},
    {"ReplaceMp3=", Form::Integer, &SettingRecord::ReplaceMp3, nullptr},
    {"ReplaceFac=", Form::Integer, &SettingRecord::ReplaceFac, nullptr},
    {"ReplaceDoc=", Form::Integer, &SettingRecord::ReplaceDoc, nullptr},
    {"AutoSaveTag=", Form::Integer, &SettingRecord::AutoSaveTag, nullptr},
};
static_assert(std::size(Lines) == SettingsText::LineCount);

// A whole decimal number with blanks around it, as the writer writes it and people type it.
std::optional<long long> wholeNumber(const QString& value) {
    const QString number = value.trimmed();
    bool ok = false;
    const long long n = number.toLongLong(&ok);
    // toLongLong takes a leading "+" and nothing else a whole number would not show.
    return ok && !number.isEmpty() ? std::optional<long long>(n) : std::nullopt;
}

std::optional<qint16> integer(const QString& value) {
    const std::optional<long long> n = wholeNumber(value);
    if (!n || *n < std::numeric_limits<qint16>::min() || *n > std::numeric_limits<qint16>::max()) {
        return std::nullopt;
    }
    return qint16(*n);
}

std::optional<qint16> truth(const QString& value) {
    const QString word = value.trimmed();
    if (word.compare(u"True", Qt::CaseInsensitive) == 0) {
        return SettingTrue;
    }
    if (word.compare(u"False", Qt::CaseInsensitive) == 0) {
        return qint16(0);
    }
    const std::optional<long long> n = wholeNumber(value);
    return n ? std::optional<qint16>(*n != 0 ? SettingTrue : 0) : std::nullopt;
}

// The lines of the text: CR ends one, with an LF right behind it; an LF alone does not. A CR
// never stands inside a double-byte character, so the bytes split before they are decoded.
// The split stops at a line longer than a settings line may be.
QList<QByteArrayView> splitLines(QByteArrayView bytes, qsizetype wanted) {
    QList<QByteArrayView> lines;
    while (!bytes.isEmpty() && lines.size() < wanted) {
        const qsizetype end = bytes.first(std::min(bytes.size(), SettingsText::MaxLineBytes + 1))
                                  .indexOf('\r');
        if (end < 0) {
            if (bytes.size() <= SettingsText::MaxLineBytes) {
                lines.append(bytes);
            }
            break;
        }
        lines.append(bytes.first(end));
        const qsizetype next = end + 1 < bytes.size() && bytes[end + 1] == '\n' ? end + 2 : end + 1;
        bytes = bytes.sliced(next);
    }
    return lines;
}

QString integerForm(qint16 n) {
    return (n < 0 ? QString() : QStringLiteral(" ")) + QString::number(n) + u' ';
}

}  // namespace

bool SettingsText::read(QByteArrayView bytes, const platform::AnsiCodec& codec,
                        SettingRecord& into) {
    const QList<QByteArrayView> lines = splitLines(bytes, LineCount);
    if (lines.size() < LineCount) {
        return false;
    }
    SettingRecord read = into;
    for (qsizetype i = 0; i < LineCount; ++i) {
        const QString line = codec.decode(lines.at(i));
        const QString value = line.mid(line.lastIndexOf(u'=') + 1);
        const SettingLine& field = Lines[i];
        if (field.form == Form::Text) {
            read.*field.text = value;
            continue;
        }
        const std::optional<qint16> n = field.form == Form::Truth ? truth(value) : integer(value);
        if (!n) {
            return false;
        }
        read.*field.number = *n;
    }
    into = read;
    return true;
}

SettingsText::Written SettingsText::write(const SettingRecord& record,
                                          const platform::AnsiCodec& codec) {
    Written written;
    for (const SettingLine& field : Lines) {
        QString value;
        switch (field.form) {
            case Form::Integer:
                value = integerForm(record.*field.number);
                break;
            case Form::Truth:
                value =
                    record.*field.number != 0 ? QStringLiteral("True") : QStringLiteral("False");
                break;
            case Form::Text:
                value = record.*field.text;
                break;
        }
        const std::optional<QByteArray> bytes =
            codec.encodeExactly(QString::fromLatin1(field.key) + value);
        if (!bytes) {
            // Another text would come back in its place.
            written.refusal = QStringLiteral("%1 \"%2\" cannot be written in code page %3")
                                  .arg(QLatin1String(field.key).chopped(1), value,
                                       QString::number(codec.codePage()));
            return written;
        }
        if (bytes->size() > MaxLineBytes) {
            written.refusal = QStringLiteral("%1 is longer than the %2 bytes a line may hold")
                                  .arg(QLatin1String(field.key).chopped(1))
                                  .arg(MaxLineBytes);
            return written;
        }
        written.bytes += *bytes + "\r\n";
    }
    return written;
}
