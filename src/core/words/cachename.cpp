#include "words/cachename.h"

#include <QCryptographicHash>
#include <QUrl>

namespace {

bool KeptAsIs(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
           c == u'-' || c == u'_';
}

QString EncodeStem(const QString& word) {
    static const char kHex[] = "0123456789ABCDEF";
    QString out;
    out.reserve(word.size());
    for (const QChar qc : word) {
        const char16_t c = qc.unicode();
        if (KeptAsIs(c)) {
            out += qc;
        } else if (c < 0x80) {
            out += QLatin1Char('%');
            out += QLatin1Char(kHex[c >> 4]);
            out += QLatin1Char(kHex[c & 0xF]);
        } else {
            out += QLatin1String("%u");
            for (int shift = 12; shift >= 0; shift -= 4) {
                out += QLatin1Char(kHex[(c >> shift) & 0xF]);
            }
        }
    }
    return out;
}

// The longest prefix of `stem` of at most `limit` characters that does not split an escape.
QString EscapePrefix(const QString& stem, int limit) {
    int i = 0;
    while (i < stem.size()) {
        int unit = 1;
        if (stem.at(i) == QLatin1Char('%')) {
            unit = (i + 1 < stem.size() && stem.at(i + 1) == QLatin1Char('u')) ? 6 : 3;
        }
        if (i + unit > limit) break;
        i += unit;
    }
    return stem.left(i);
}

}  // namespace

QString CacheFileName(const QString& word) {
    QString stem = EncodeStem(word);
    if (stem.size() > MaxPlainCacheStem) {
        const QByteArray digest =
            QCryptographicHash::hash(stem.toLatin1(), QCryptographicHash::Sha256).toHex();
        stem = EscapePrefix(stem, MaxPlainCacheStem - 65) + QLatin1Char('=') +
               QString::fromLatin1(digest);
    }
    return stem + QStringLiteral(".htm");
}

QString CacheFolder(const QString& programDir) { return programDir + QStringLiteral("/Cache"); }

QString CacheFilePath(const QString& programDir, const QString& word) {
    return CacheFolder(programDir) + QLatin1Char('/') + CacheFileName(word);
}

QByteArray EncodeWordForAddress(const QString& word) {
    return QUrl::toPercentEncoding(word, QByteArray(), QByteArrayLiteral(".~"));
}
