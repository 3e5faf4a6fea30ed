/*
 * Keeps the best finished games in a separate table for each goal, plus the best word played under
 * any goal, and converts both to and from JSON. Each table is ordered by falling total and cut to
 * a fixed size, and the same placement rule serves the check, the entry and the loading, so they
 * agree on ties. Loading builds a fresh object and returns it only if the format, the version and
 * the games pass their checks.
 */
#include "game/bestgames.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace {

const QString kFormat = QStringLiteral("glyphquest-best-games");

// Anything but Points becomes "rounds". That suffices because endless games never get a table,
// neither through enter nor through fromJson.
QString goalName(PlayTo::Goal goal) {
    return goal == PlayTo::Goal::Points ? QStringLiteral("points") : QStringLiteral("rounds");
}

// Translated at each call, so the text follows the language installed at that moment.
QString damaged() {
    //: Why the table of best games cannot be read (after "cannot be read: ").
    return QCoreApplication::translate("BestGames", "it is damaged or not a table of best games");
}

// The total goes in as a double, the number type of JSON. Times are stored in UTC, so the file
// does not depend on the local time zone; this date format keeps whole seconds only.
QJsonObject gameObject(const BestGame& g) {
    return QJsonObject{{"name", g.name},
                       {"total", static_cast<double>(g.total)},
                       {"rounds", g.rounds},
                       {"bestWord", g.bestWord},
                       {"bestScore", g.bestScore},
                       {"hints", g.hints},
                       {"finished", g.finished.toUTC().toString(Qt::ISODate)}};
}

// Accepts 3 but not 2.5, a string or a missing value. The upper bound lies below 2^53, up to which
// a double holds every whole number exactly.
bool isWholeNumber(const QJsonValue& v, double min) {
    return v.isDouble() && v.toDouble() == static_cast<double>(static_cast<qint64>(v.toDouble())) &&
           v.toDouble() >= min && v.toDouble() <= 9e15;
}

std::optional<BestGame> gameOf(const QJsonValue& value) {
    const QJsonObject o = value.toObject();
    // A missing field yields an undefined value that fails its test, so all of these fields are
    // required.
    if (!value.isObject() || !o.value("name").isString() || !isWholeNumber(o.value("total"), 0) ||
        !isWholeNumber(o.value("rounds"), 0) || !isWholeNumber(o.value("hints"), 0) ||
        !isWholeNumber(o.value("bestScore"), 0) || !o.value("bestWord").isString())
        return std::nullopt;
    BestGame g;
    g.name = o.value("name").toString();
    g.total = static_cast<ScoreTotal>(o.value("total").toDouble());
    g.rounds = o.value("rounds").toInt();
    g.bestWord = o.value("bestWord").toString();
    g.bestScore = o.value("bestScore").toInt();
    g.hints = o.value("hints").toInt();
    g.finished = QDateTime::fromString(o.value("finished").toString(), Qt::ISODate);
    // A missing or unreadable time gives an invalid date, so this covers the one field not tested
    // above.
    if (!g.finished.isValid()) return std::nullopt;
    return g;
}

}  // namespace

// Expects games ordered by falling total. Among 90, 70, 70, 50 a new 70 gets place 3, behind its
// equals, and a 40 gets place 4, the end of the list.
qsizetype BestGames::placeOf(const QList<BestGame>& games, const BestGame& game) {
    // After every game with a higher or equal total: the earlier of equals stays ahead.
    return std::find_if(games.begin(), games.end(),
                        [&](const BestGame& g) { return game.total > g.total; }) -
           games.begin();
}

// A goal without a table gives an empty list, which callers can treat like an empty table.
QList<BestGame> BestGames::table(const PlayTo& goal) const {
    for (const Table& t : m_tables)
        if (t.goal == goal) return t.games;
    return {};
}

QList<PlayTo> BestGames::goals() const {
    QList<PlayTo> goals;
    for (const Table& t : m_tables) goals << t.goal;
    // Points goals come before rounds goals, and within each kind the smaller amount comes first;
    // the tables themselves stay in the order they were created.
    std::sort(goals.begin(), goals.end(), [](const PlayTo& a, const PlayTo& b) {
        return a.goal != b.goal ? a.goal == PlayTo::Goal::Points : a.amount < b.amount;
    });
    return goals;
}

bool BestGames::wouldEnter(const PlayTo& goal, const BestGame& game) const {
    if (goal.goal == PlayTo::Goal::Endless || game.total <= 0) return false;
    // In a full table a game that only equals the last total is placed behind it, at TableSize,
    // and so does not enter.
    return placeOf(table(goal), game) < TableSize;
}

std::optional<int> BestGames::enter(const PlayTo& goal, const BestGame& game) {
    // This comes before the test for the table, so an endless game or one with too low a total can
    // still set the best word. Only a higher score replaces it, so the earlier of two equal words
    // stays.
    if (!game.bestWord.isEmpty() && (m_bestWord.word.isEmpty() || game.bestScore > m_bestWord.score))
        m_bestWord = BestWordEver{game.bestWord, game.bestScore, game.name, game.finished};
    if (!wouldEnter(goal, game)) return std::nullopt;
    auto found = std::find_if(m_tables.begin(), m_tables.end(),
                              [&](const Table& t) { return t.goal == goal; });
    // The table is created only once a game is sure to enter, so no empty table is left behind.
    // The iterator is taken from insert because growing the list may invalidate the old one.
    if (found == m_tables.end()) found = m_tables.insert(m_tables.end(), Table{goal, {}});
    const qsizetype at = placeOf(found->games, game);
    found->games.insert(at, game);
    while (found->games.size() > TableSize) found->games.removeLast();
    // The place is below TableSize, as wouldEnter has checked, so the trimming removed some older
    // game and the place still holds.
    return static_cast<int>(at);
}

QByteArray BestGames::toJson() const {
    QJsonArray tables;
    for (const Table& t : m_tables) {
        QJsonArray games;
        for (const BestGame& g : t.games) games.append(gameObject(g));
        tables.append(QJsonObject{{"goal", goalName(t.goal.goal)},
                                  {"amount", t.goal.amount},
                                  {"games", games}});
    }
    QJsonObject root{{"format", kFormat}, {"version", FormatVersion}, {"tables", tables}};
    // Without a record the key is left out, and fromJson then keeps the default empty record.
    if (!m_bestWord.word.isEmpty()) {
        root.insert("bestWord",
                    QJsonObject{{"word", m_bestWord.word},
                                {"score", m_bestWord.score},
                                {"name", m_bestWord.name},
                                {"played", m_bestWord.played.toUTC().toString(Qt::ISODate)}});
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::optional<BestGames> BestGames::fromJson(const QByteArray& json, QString* why) {
    // The reason is optional for the caller, and why is left untouched when loading succeeds.
    auto refuse = [why](const QString& reason) -> std::optional<BestGames> {
        if (why) *why = reason;
        return std::nullopt;
    };
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return refuse(damaged());
    const QJsonObject root = doc.object();
    if (root.value("format").toString() != kFormat)
        return refuse(damaged());
    if (!isWholeNumber(root.value("version"), 1))
        return refuse(damaged());
    // Tested before the tables are read, so a file of a later format gets its own message instead
    // of being called damaged.
    if (root.value("version").toInt() > FormatVersion)
        return refuse(QCoreApplication::translate("BestGames",
                                                "it was written by a newer version of Glyphquest"));
    BestGames games;
    for (const QJsonValue& tv : root.value("tables").toArray()) {
        const QJsonObject t = tv.toObject();
        Table table;
        const QString goal = t.value("goal").toString();
        // An unknown goal name falls to Endless, which the test below refuses.
        table.goal.goal = goal == goalName(PlayTo::Goal::Points) ? PlayTo::Goal::Points
                          : goal == goalName(PlayTo::Goal::Rounds) ? PlayTo::Goal::Rounds
                                                                   : PlayTo::Goal::Endless;
        table.goal.amount = t.value("amount").toInt();
        if (table.goal.goal == PlayTo::Goal::Endless || table.goal.amount < PlayTo::MinAmount ||
            table.goal.amount > PlayTo::MaxAmount || !t.value("games").isArray())
            return refuse(damaged());
        for (const QJsonValue& gv : t.value("games").toArray()) {
            const std::optional<BestGame> g = gameOf(gv);
            // One bad game refuses the whole file instead of being dropped from its table.
            if (!g) return refuse(damaged());
            // Placing each game anew restores the order that placeOf depends on, even if the file
            // lists the games differently; equal totals keep their order in the file.
            table.games.insert(placeOf(table.games, *g), *g);
        }
        while (table.games.size() > TableSize) table.games.removeLast();
        // If a goal appears twice, the first table with games wins, so there is at most one table
        // per goal. Empty tables are not kept.
        if (!table.games.isEmpty() && games.table(table.goal).isEmpty()) games.m_tables << table;
    }
    const QJsonObject word = root.value("bestWord").toObject();
    // The record is optional; if its word is empty, enter and toJson treat it as no record.
    if (!word.isEmpty()) {
        games.m_bestWord.word = word.value("word").toString();
        games.m_bestWord.score = word.value("score").toInt();
        games.m_bestWord.name = word.value("name").toString();
        games.m_bestWord.played = QDateTime::fromString(word.value("played").toString(), Qt::ISODate);
    }
    return games;
}
