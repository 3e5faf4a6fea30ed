/*
 * Stores one rack per host and player name as a compact JSON object. Saving writes host, name and
 * slot texts, and loading accepts them only when every check passes, so a caller gets a complete
 * rack or nothing. Both sides, and forgetting too, derive the file from the same hashed path, and
 * an empty folder turns all three off.
 */
#include "words/keptrack.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {

// A kept rack is a few hundred bytes; anything much larger is not one.
constexpr qint64 kMostBytes = 16 * 1024;

// Saving and loading share these keys; changing one makes racks already on disk unreadable.
const QString kHost = QStringLiteral("host");
const QString kName = QStringLiteral("name");
const QString kSlots = QStringLiteral("slots");

// A lower-case letter or any longer text other than the token is turned down.
bool isSlotText(const QString& text) {
    if (text.isEmpty() || text == DoubleWordToken) return true;
    return text.size() == 1 && text[0] >= QLatin1Char('A') && text[0] <= QLatin1Char('Z');
}

}  // namespace

namespace keptrack {

QString filePath(const QString& folder, const QString& host, const QString& name) {
    // Host names and player names may hold any character: the file is named by their hash,
    // and the file itself says which game it is for.
    const QByteArray key = (host + QLatin1Char('\n') + name).toUtf8();
    // Half of the 64 hex digits is kept. Should two games ever share a file name, load() still
    // tells them apart by the stored host and name.
    const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex();
    return folder + QLatin1Char('/') + QString::fromLatin1(hash.left(32)) +
           QStringLiteral(".rack");
}

bool save(const QString& folder, const QString& host, const QString& name, const Rack& rack) {
    if (folder.isEmpty() || !QDir().mkpath(folder)) return false;
    QJsonArray cells;
    for (int i = 0; i < Rack::SlotCount; ++i) cells.append(rack.slot(i));
    const QJsonObject kept{{kHost, host}, {kName, name}, {kSlots, cells}};
    // QSaveFile writes to a temporary file and renames it on commit, so a failure on the way
    // leaves the earlier rack in place.
    QSaveFile file(filePath(folder, host, name));
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(QJsonDocument(kept).toJson(QJsonDocument::Compact));
    // A failed write makes commit() return false, which is why the result of write() is not looked
    // at.
    return file.commit();
}

std::optional<Rack> load(const QString& folder, const QString& host, const QString& name) {
    if (folder.isEmpty()) return std::nullopt;
    QFile file(filePath(folder, host, name));
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMostBytes) return std::nullopt;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.read(kMostBytes), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
    const QJsonObject kept = doc.object();
    if (kept.value(kHost).toString() != host || kept.value(kName).toString() != name)
        return std::nullopt;
    // A missing or non-array value becomes an empty array, which the size check then turns down.
    const QJsonArray cells = kept.value(kSlots).toArray();
    if (cells.size() != Rack::SlotCount) return std::nullopt;
    Rack rack;
    for (int i = 0; i < Rack::SlotCount; ++i) {
        const QJsonValue v = cells.at(i);
        // One bad slot drops the whole rack, so a partly filled one is never returned.
        if (!v.isString() || !isSlotText(v.toString())) return std::nullopt;
        rack.setSlot(i, v.toString());
    }
    return rack;
}

void forget(const QString& folder, const QString& host, const QString& name) {
    if (!folder.isEmpty()) QFile::remove(filePath(folder, host, name));
}

}  // namespace keptrack
