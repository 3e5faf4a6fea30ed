/*
 * Turns a game state into the single next action, asking the brain for squares and words. Progress
 * through a turn is read mostly from the state's phase, while the pending throw and the word plan
 * are kept here between calls. A word is chosen once per word phase, then arranged drop by drop,
 * checked and played, or skipped when there is none to play.
 */
#include "bot/botplayer.h"

#include "bot/botlog.h"
#include "bot/racktally.h"
#include "game/gamerules.h"

BotPlayer::BotPlayer(BotBrain& brain) : m_brain(brain) {}

BotAction BotPlayer::next(const GameState& state, bool playOffered) {
    using Kind = BotAction::Kind;
    if (state.phase == TurnPhase::Rolling || !state.carried.isEmpty()) return {};
    const Board& board = Board::instance();
    if (state.phase == TurnPhase::Placing) {
        std::vector<int> squares;
        for (int i = 0; i < Board::SquareCount; ++i)
            if (!board.isSpecial(i)) squares.push_back(i);
        const int square = m_brain.chooseStartSquare(RackTally::of(state.rack), squares);
        qCDebug(lcBot) << "places its counter on square" << square;
        return {Kind::Place, square};
    }
    if (gamerules::diceOffered(state) && state.positions[0] != -1) {
        m_word.reset();
        // Stays set until the first move decision after the roll, so the observer is told of the
        // throw once, however many dice are then played.
        m_throwPending = true;
        return {Kind::Roll};
    }
    if (state.phase == TurnPhase::Moving || state.phase == TurnPhase::Choosing) {
        if (m_throwPending) {
            m_throwPending = false;
            Dice thrown;
            thrown.values = state.dice;
            if (m_onThrow) m_onThrow(thrown);
        }
        TurnView view;
        view.position = state.positions[0];
        view.rack = RackTally::of(state.rack);
        view.dice = state.dice;
        view.currentDie = state.currentDie;
        for (int i = 0; i < Board::SquareCount; ++i)
            if (state.targets.test(static_cast<std::size_t>(i))) view.targets.push_back(i);
        if (view.targets.empty()) return {};
        const int target = m_brain.chooseTarget(view);
        qCDebug(lcBot) << "die" << view.currentDie << "from" << view.position << "to" << target
                       << "of" << view.targets.size() << "targets";
        return {Kind::Move, target};
    }
    if (state.phase == TurnPhase::WordPhase) return wordPhase(state, playOffered);
    // Any other phase drops the plan, so the next word phase chooses afresh from the rack as it
    // then is.
    m_word.reset();
    return {};
}

BotAction BotPlayer::wordPhase(const GameState& state, bool playOffered) {
    using Kind = BotAction::Kind;
    if (!m_word) {
        m_word = m_brain.chooseWord(RackTally::of(state.rack));
        m_steps.clear();
        m_nextStep = 0;
        m_checked = false;
        if (m_word->isWord()) {
            const auto steps = arrangeSteps(state.rack, m_word->word, m_word->doubled);
            if (steps) {
                m_steps = *steps;
            } else {
                qCDebug(lcBot) << "cannot arrange" << m_word->word << "from its rack";
                // An empty choice is stored rather than a reset, so later calls skip instead of
                // choosing the same word again.
                m_word = WordChoice{};
            }
        }
        qCDebug(lcBot) << "word phase:"
                       << (m_word->isWord() ? m_word->word : QStringLiteral("skip")) << "for"
                       << m_word->score << (m_word->doubled ? "doubled" : "");
    }
    if (!m_word->isWord()) return {Kind::Skip};
    if (m_nextStep < m_steps.size()) {
        BotAction action{Kind::Arrange};
        // The index advances as the drop is handed out, so the steps are proposed once each and in
        // order.
        action.drop = m_steps[m_nextStep++];
        return action;
    }
    if (playOffered) return {Kind::Play};
    // Play is tested first, so the call after a successful check plays the word; if it is still
    // not offered, this flag leads to the skip below rather than a second check.
    if (!m_checked) {
        m_checked = true;
        return {Kind::Check};
    }
    // A check that did not open Play Word: the word cannot be played, so the turn is passed.
    return {Kind::Skip};
}
