#pragma once

#include <QByteArray>
#include <QString>

// Where a word's definition page is cached, and how a word goes into the lookup address.
// A word's cache file always lies directly inside the Cache folder, whatever the word holds.

// Longest file name (without ".htm") kept in plain encoded form; longer ones are shortened
// to an encoded prefix plus "=" and the SHA-256 of the full encoded name.
inline constexpr int MaxPlainCacheStem = 180;

// The file name of `word`'s page, ending in ".htm". Letters A..Z, a..z, digits, '-' and '_'
// stay as they are; any other ASCII character becomes "%XX" and any other UTF-16 unit
// "%uXXXX" (upper-case hex), so two different words never share a name and no name holds a
// separator, a drive colon, a dot-only stem or a character a file name cannot hold. The empty
// word's file is ".htm".
QString cacheFileName(const QString& word);

// The Cache folder inside `programDir`.
QString cacheFolder(const QString& programDir);

// `programDir` + "/Cache/" + cacheFileName(word).
QString cacheFilePath(const QString& programDir, const QString& word);

// `word` percent-encoded as one path segment of the lookup address (UTF-8; only A..Z, a..z,
// digits, '-' and '_' stay unencoded, so the word never holds a '/' or a dot segment).
QByteArray encodeWordForAddress(const QString& word);
