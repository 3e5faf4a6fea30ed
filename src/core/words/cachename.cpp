/*
 * Turns a word into a cache file name and into a lookup address segment, by two separate
 * encodings. The file name is built from the encoded stem, which is cut and given a digest only
 * when it is too long.
 */
#include "words/cachename.h"

#include <QCryptographicHash>
#include <QUrl>

namespace {

bool keptAsIs(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
           c == u'-' || c == u'_';
}

QString encodeStem(const QString& word) {
    static const char kHex[] = "0123456789ABCDEF";
    QString out;
    out.reserve(word.size());
    for (const QChar qc : word) {
        const char16_t c = qc.unicode();
        if (keptAsIs(c)) {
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
QString escapePrefix(const QString& stem, int limit) {
    int i = 0;
    while (i < stem.size()) {
        int unit = 1;
        if (stem.at(i) == QLatin1Char('%')) {
            // "%uXXXX" takes 6 characters and "%XX" takes 3; 'u' is no hex digit, so the two
            // cannot be confused.
            unit = (i + 1 < stem.size() && stem.at(i + 1) == QLatin1Char('u')) ? 6 : 3;
        }
        if (i + unit > limit) break;
        i += unit;
    }
    return stem.left(i);
}

}  // namespace

QString cacheFileName(const QString& word) {
    QString stem = encodeStem(word);
    if (stem.size() > MaxPlainCacheStem) {
        const QByteArray digest =
            QCryptographicHash::hash(stem.toLatin1(), QCryptographicHash::Sha256).toHex();
        // The 65 characters set aside are '=' and 64 hex digits, so the result is at most 115 + 65
        // = 180. A plain stem never holds '=', which it would write as "%3D", so a shortened name
        // cannot equal a plain one.
        stem = escapePrefix(stem, MaxPlainCacheStem - 65) + QLatin1Char('=') +
               QString::fromLatin1(digest);
    }
    return stem + QStringLiteral(".htm");
}

QString cacheFolder(const QString& programDir) { return programDir + QStringLiteral("/Cache"); }

QString cacheFilePath(const QString& programDir, const QString& word) {
    return cacheFolder(programDir) + QLatin1Char('/') + cacheFileName(word);
}

QByteArray encodeWordForAddress(const QString& word) {
    // toPercentEncoding leaves '.' and '~' alone by default; listing them here forces "%2E" and
    // "%7E".
    return QUrl::toPercentEncoding(word, QByteArray(), QByteArrayLiteral(".~"));
}
