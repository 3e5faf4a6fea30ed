/*
 * Turns the computer player's search into hints for the local player. give() checks available(),
 * lets the turn's phase pick wordHint() or targetHint(), and counts the hint only if one came
 * about. Signals from the session and its model clear the marked square once it is out of date,
 * and the session's also recheck availability. m_available holds the last answer told, so
 * listeners hear of a change and not of every check.
 */
#include "hintgiver.h"

#include "bot/arrange.h"
#include "bot/hintsearch.h"
#include "gamesession.h"
#include "netlink.h"

HintGiver::HintGiver(GameSession& session, QObject* parent)
    : QObject(parent), m_session(session) {
    // The mark is cleared before availability is told, so a receiver of availabilityChanged() does
    // not find a square left over from the phase before.
    connect(&session, &GameSession::phaseChanged, this, [this] {
        setMark(-1);
        noteAvailability();
    });
    connect(&session, &GameSession::flightEnded, this, &HintGiver::noteAvailability);
    connect(&session, &GameSession::gameOver, this, [this] {
        setMark(-1);
        noteAvailability();
    });
    connect(&session.model(), &GameModel::counterChanged, this, [this](int k) {
        if (k == 0) setMark(-1);  // the counter has moved: the hint was for the square before
    });
}

HintGiver::~HintGiver() = default;

bool HintGiver::allowedInGame() const {
    GameSession& s = m_session;
    switch (s.context().networkRole) {
        case NetworkRole::SinglePlayer: return true;
        // A game against the computer hosts on this computer only, for its computer players.
        case NetworkRole::Host: return s.net().loopbackOnly();
        case NetworkRole::Joining: break;
    }
    return false;
}

bool HintGiver::available() const {
    if (!allowedInGame() || m_session.turns().over()) return false;
    switch (m_session.localTurn().phase()) {
        case TurnPhase::Moving:
        case TurnPhase::Choosing: return m_session.localTurn().canMove();
        case TurnPhase::WordPhase:
            return m_session.model().words().checkEnabled() && !m_session.model().flightRunning();
        default: break;
    }
    return false;
}

void HintGiver::noteAvailability() {
    const bool now = available();
    if (now == m_available) return;
    m_available = now;
    emit availabilityChanged(now);
}

HintSearch& HintGiver::search() {
    // Index and search are made on the first hint and then kept, so the word list must be loaded
    // by then. The search is built on m_index, hence the index is filled first.
    if (!m_search) {
        m_index.build(m_session.model().wordList());
        m_search = std::make_unique<HintSearch>(m_index);
    }
    return *m_search;
}

HintGiver::Hint HintGiver::give() {
    if (!available()) return {};
    // available() has let through only WordPhase, Moving and Choosing, so every phase other than
    // WordPhase here is one in which the counter moves.
    const Hint hint =
        m_session.localTurn().phase() == TurnPhase::WordPhase ? wordHint() : targetHint();
    if (hint.kind == Hint::Kind::None) return hint;
    ++m_used[0];
    emit usedChanged(0);
    return hint;
}

HintGiver::Hint HintGiver::wordHint() {
    GameModel& model = m_session.model();
    const WordChoice best = search().bestWord(RackTally::of(model.rack()));
    if (!best.isWord()) return {};
    // The whole list of steps is known before the first arrange(), so a word that cannot be laid
    // out leaves the rack untouched.
    const auto steps = arrangeSteps(model.rack(), best.word, best.doubled);
    if (!steps) return {};
    for (const RackDrop& drop : *steps) m_session.localTurn().arrange(drop.first, drop.second);
    Hint hint;
    hint.kind = Hint::Kind::Word;
    hint.word = best.word;
    hint.score = best.score;
    return hint;
}

HintGiver::Hint HintGiver::targetHint() {
    const GameModel& model = m_session.model();
    TurnView view;
    view.position = model.counter(0).position;
    view.rack = RackTally::of(model.rack());
    view.dice = model.dice().values;
    view.currentDie = model.currentDie();
    for (int square : m_session.localTurn().moveTargets()) view.targets.push_back(square);
    const int square = search().bestTarget(view);
    // A negative square means no target was found. Returning before setMark() keeps an earlier
    // mark in place, and give() counts nothing.
    if (square < 0) return {};
    setMark(square);
    Hint hint;
    hint.kind = Hint::Kind::Target;
    hint.square = square;
    return hint;
}

void HintGiver::setUsed(int seat, int count) {
    if (seat < 0 || seat >= static_cast<int>(m_used.size())) return;
    m_used[static_cast<std::size_t>(seat)] = count;
    emit usedChanged(seat);
}

int HintGiver::used(int seat) const {
    return seat >= 0 && seat < static_cast<int>(m_used.size())
               ? m_used[static_cast<std::size_t>(seat)]
               : 0;
}

void HintGiver::setMark(int square) {
    if (square == m_marked) return;
    m_marked = square;
    emit markChanged(square);
}
