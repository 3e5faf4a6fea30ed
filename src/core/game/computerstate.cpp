/*
 * Keeps a computer player's level and rack in one small JSON file and reads them back. Writing
 * goes through QSaveFile, so a failure before the commit leaves any earlier file as it was.
 * Reading tests the size, the JSON, the format name, the level and the rack in turn, and gives
 * nothing at the first that fails, so a caller gets a complete state or none.
 */
#include "game/computerstate.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include "game/savedgamekeys.h"

namespace {

const QString kFormatName = QStringLiteral("glyphquest-computer-state");
constexpr qint64 kMostBytes = 16 * 1024;

// Accepts an empty slot, the double word token or one capital A..Z; "a" or "AB" makes read()
// refuse the whole file.
bool isSlotText(const QString& text) {
    if (text.isEmpty() || text == DoubleWordToken) return true;
    return text.size() == 1 && text[0] >= QLatin1Char('A') && text[0] <= QLatin1Char('Z');
}

}  // namespace

namespace computerstate {

bool write(const QString& path, const SavedComputer& state) {
    QJsonArray cells;
    for (const QString& s : state.rack) cells.append(s);
    const QJsonObject root{{savedkeys::Format, kFormatName},
                           {savedkeys::Version, 1},
                           {savedkeys::Level, botLevelName(state.level)},
                           {savedkeys::Rack, cells}};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(QJsonDocument(root).toJson(QJsonDocument::Compact));
    return file.commit();
}

std::optional<SavedComputer> read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMostBytes) return std::nullopt;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.read(kMostBytes), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
    const QJsonObject root = doc.object();
    if (root.value(savedkeys::Format).toString() != kFormatName) return std::nullopt;
    const auto level = botLevelFromName(root.value(savedkeys::Level).toString());
    const QJsonArray cells = root.value(savedkeys::Rack).toArray();
    // The exact slot count keeps the indexing of `cells` below in range.
    if (!level || cells.size() != Rack::SlotCount) return std::nullopt;
    SavedComputer state;
    state.level = *level;
    for (int i = 0; i < Rack::SlotCount; ++i) {
        if (!cells[i].isString() || !isSlotText(cells[i].toString())) return std::nullopt;
        state.rack[static_cast<std::size_t>(i)] = cells[i].toString();
    }
    return state;
}

}  // namespace computerstate
