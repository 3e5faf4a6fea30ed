// Cache file names on any word: the file always lies directly inside the Cache folder, and
// two different words never share a file (a plain name decodes back to its word; a long name
// carries the digest of its full encoded name). The address form holds only unreserved
// characters and escapes and decodes back to the word's UTF-8.
#include <QCryptographicHash>
#include <QDir>
#include <QUrl>

#include "fuzzinput.h"
#include "words/cachename.h"

namespace {

int hex(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}

// The word a plain stem stands for; a null string when the stem is not well formed.
QString decodeStem(const QString& stem) {
    QString word;
    for (qsizetype i = 0; i < stem.size();) {
        if (stem[i] != QLatin1Char('%')) {
            word += stem[i++];
            continue;
        }
        const bool wide = i + 1 < stem.size() && stem[i + 1] == QLatin1Char('u');
        const qsizetype digits = wide ? 4 : 2;
        const qsizetype first = i + (wide ? 2 : 1);
        if (first + digits > stem.size()) return QString();
        char16_t code = 0;
        for (qsizetype k = 0; k < digits; ++k) {
            const int h = hex(stem[first + k]);
            if (h < 0) return QString();
            code = static_cast<char16_t>(code * 16 + h);
        }
        // An escape is used only where the character could not stand as itself.
        if ((wide && code < 0x80) || (!wide && code >= 0x80)) return QString();
        word += QChar(code);
        i = first + digits;
    }
    return word.isNull() ? QStringLiteral("") : word;
}

bool keptAsIs(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-' ||
           u == '_';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const uint8_t mode = in.byte();
    const std::string_view rest = in.rest();
    QString word;
    if (mode & 1) {
        for (size_t i = 0; i + 1 < rest.size(); i += 2) {
            word += QChar(
                char16_t(static_cast<uint8_t>(rest[i]) | static_cast<uint8_t>(rest[i + 1]) << 8));
        }
    } else {
        word = QString::fromLatin1(rest.data(), static_cast<qsizetype>(rest.size()));
    }
    if (mode & 2) word = word.repeated(8);

    const QString name = cacheFileName(word);
    FUZZ_CHECK(name.endsWith(QStringLiteral(".htm")));
    const QString stem = name.chopped(4);
    FUZZ_CHECK(stem.size() <= MaxPlainCacheStem);
    for (const QChar c : stem) FUZZ_CHECK(keptAsIs(c) || c == '%' || c == '=');

    const QString folder = QStringLiteral("/games/glyphquest/Cache");
    const QString path = cacheFilePath(QStringLiteral("/games/glyphquest"), word);
    FUZZ_CHECK(path == folder + QLatin1Char('/') + name);
    FUZZ_CHECK(QDir::cleanPath(path) == path || name == QStringLiteral(".htm"));
    FUZZ_CHECK(QFileInfo(path).absolutePath() == folder);

    const qsizetype equals = stem.indexOf(QLatin1Char('='));
    if (equals < 0) {
        FUZZ_CHECK(decodeStem(stem) == word);
    } else {
        // A long name: a whole-escape prefix of the word's encoding, then its digest.
        const QString prefix = stem.left(equals);
        const QString decoded = decodeStem(prefix);
        FUZZ_CHECK(!decoded.isNull() && word.startsWith(decoded));
        FUZZ_CHECK(stem.size() - equals - 1 == 64);
        QString full;
        for (const QChar c : word) {
            if (keptAsIs(c)) {
                full += c;
            } else if (c.unicode() < 0x80) {
                full += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
            } else {
                full += QStringLiteral("%u") +
                        QStringLiteral("%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
            }
        }
        FUZZ_CHECK(full.size() > MaxPlainCacheStem);
        const QByteArray digest =
            QCryptographicHash::hash(full.toLatin1(), QCryptographicHash::Sha256).toHex();
        FUZZ_CHECK(stem.mid(equals + 1) == QString::fromLatin1(digest));
    }

    const QByteArray address = encodeWordForAddress(word);
    for (const char c : address) {
        FUZZ_CHECK((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                   c == '-' || c == '_' || c == '%');
    }
    FUZZ_CHECK(QByteArray::fromPercentEncoding(address) == word.toUtf8());
    return 0;
}
