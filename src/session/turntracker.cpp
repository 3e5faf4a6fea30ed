#include "turntracker.h"

#include <QTimer>
#include <algorithm>

#include "gamesession.h"
#include "hostsession.h"
#include "netlink.h"

TurnTracker::TurnTracker(GameSession& session, QObject* parent)
    : QObject(parent), m_session(session) {
    GameModel& model = session.model();
    connect(&model, &GameModel::counterChanged, this, &TurnTracker::onCounter);
    connect(&model, &GameModel::rowChanged, this, &TurnTracker::onRow);
    connect(&model, &GameModel::wordScored, this,
            [this](int k, const QString& word, qint16 score) {
                m_sheet.noteWord(k, word, score);
                refreshSoon();
            });
    for (auto changed : {&GameModel::diceChanged, &GameModel::wordButtonsChanged,
                         &GameModel::turnPassed})
        connect(&model, changed, this, &TurnTracker::refreshSoon);
    connect(&session, &GameSession::historyLine, this, &TurnTracker::refreshSoon);
    connect(&session, &GameSession::turnOffered, this, &TurnTracker::refreshSoon);
    connect(&session, &GameSession::gameStarted, this, &TurnTracker::refreshSoon);
    connect(&session, &GameSession::lobbyChanged, this, &TurnTracker::refreshSoon);
}

void TurnTracker::onCounter(int k) {
    const Counter& c = m_session.model().counter(k);
    const auto i = static_cast<std::size_t>(k);
    if (c.position == m_positions[i]) return;  // only the picture changed
    m_positions[i] = c.position;
    if (m_session.context().NetworkRole == NetworkRole::Joining && !m_session.hasGameStarted()) {
        // Before the start only the host places counters: its own starting square, or, for a
        // player coming back, where every counter stands (its own among them). Those are no
        // turns: the mark follows the first move or "YourTurn" after them.
        if (k == 0) m_returning = true;
        if (m_returning) {
            m_lastMover = Nobody;
            refreshSoon();
            return;
        }
    }
    if (k != 0 && m_session.context().NetworkRole == NetworkRole::Joining) {
        m_lastMover = k;
        m_lastMoverDone = false;
    }
    refreshSoon();
}

void TurnTracker::onRow(int k) {
    GameModel& model = m_session.model();
    const QString& name = model.row(k).name;
    auto& known = m_names[static_cast<std::size_t>(k)];
    if (!name.isEmpty() && name != known) {
        // A seat that changes hands starts from nothing (the first name comes with the start).
        const bool changesHands = !known.isEmpty() && m_session.hasGameStarted();
        known = name;
        if (changesHands) {
            m_sheet.clearSeat(k);
            model.clearRowTurns(k);
        }
    }
    auto& seen = m_turnsSeen[static_cast<std::size_t>(k)];
    if (model.row(k).turns > seen && k == m_lastMover) m_lastMoverDone = true;
    seen = model.row(k).turns;
    refreshSoon();
}

void TurnTracker::refreshSoon() {
    if (m_refreshPending || m_over) return;
    m_refreshPending = true;
    QTimer::singleShot(0, this, [this] {
        m_refreshPending = false;
        refresh();
    });
}

bool TurnTracker::gameRunning() const {
    if (m_session.context().NetworkRole == NetworkRole::SinglePlayer)
        return m_session.model().counter(0).visible;
    return m_session.hasGameStarted();
}

int TurnTracker::currentHolder() const {
    const GameModel& model = m_session.model();
    switch (m_session.context().NetworkRole) {
        case NetworkRole::SinglePlayer: return 0;
        case NetworkRole::Host:
            if (const HostSession* host = m_session.net().hostSession())
                return host->CurrentTurnSlot();
            return model.MyTurn() ? 0 : Nobody;
        case NetworkRole::Joining: break;
    }
    return model.MyTurn() ? 0 : m_lastMover;
}

void TurnTracker::refresh() {
    if (m_over || !gameRunning()) return;
    GameModel& model = m_session.model();
    const bool myTurn =
        m_session.context().NetworkRole == NetworkRole::SinglePlayer || model.MyTurn();
    if (myTurn && !m_wasMyTurn && m_session.context().NetworkRole == NetworkRole::Joining) {
        // "YourTurn": whoever moved last has finished; nobody is marked once this turn ends.
        m_lastMover = Nobody;
    }
    m_wasMyTurn = myTurn;
    setHolder(currentHolder());

    const int rounds = roundsNow();
    if (rounds <= m_rounds) return;
    m_rounds = rounds;
    emit roundEnded(m_rounds);
    QList<ScoreTotal> totals;
    for (const SeatScore& s : scores()) totals << s.total;
    if (!m_playTo.reached(m_rounds, totals)) return;
    m_over = true;
    model.RestDice();  // nobody plays on
    setHolder(Nobody);
    emit gameOver();
}

int TurnTracker::roundsNow() const {
    // The host plays first in every round: a round is over once its next turn has begun.
    const bool joining = m_session.context().NetworkRole == NetworkRole::Joining;
    const int hostRow = joining ? 1 : 0;
    const int hostTurns = m_session.model().row(hostRow).turns;
    const bool hostInTurn =
        joining ? m_lastMover == hostRow && !m_lastMoverDone
                : m_holder == 0 && (m_session.context().NetworkRole == NetworkRole::SinglePlayer ||
                                    m_session.model().MyTurn());
    return hostInTurn ? hostTurns : std::max(0, hostTurns - 1);
}

void TurnTracker::setHolder(int slot) {
    if (slot == m_holder) return;
    m_holder = slot;
    emit holderChanged(slot);
}

QList<SeatScore> TurnTracker::scores() const {
    const GameModel& model = m_session.model();
    QList<SeatScore> seats;
    for (int k = 0; k < ScoreSheet::SeatCount; ++k) {
        const PlayerRow& row = model.row(k);
        if (k > 0) {
            if (m_session.context().NetworkRole == NetworkRole::SinglePlayer) break;
            const bool played = model.counter(k).visible || row.turns > 0 || row.total;
            if (!played || m_names[static_cast<std::size_t>(k)].isEmpty()) continue;
        }
        const QString name = row.name.isEmpty() ? m_names[static_cast<std::size_t>(k)] : row.name;
        seats.append(m_sheet.seat(k, name, row.total, row.turns));
    }
    return seats;
}
