#include "bot/botplayer.h"

#include "bot/botlog.h"
#include "bot/racktally.h"
#include "game/gamemodel.h"

BotPlayer::BotPlayer(BotBrain& brain) : m_brain(brain) {}

BotAction BotPlayer::next(const GameModel& model) {
    using Kind = BotAction::Kind;
    if (model.rolling() || model.flightRunning()) return {};
    const Board& board = model.board();
    if (model.rowCounterDraggable()) {
        std::vector<int> squares;
        for (int i = 0; i < Board::SquareCount; ++i)
            if (!board.isSpecial(i)) squares.push_back(i);
        const int square = m_brain.chooseStartSquare(RackTally::of(model.rack()), squares);
        qCDebug(lcBot) << "places its counter on square" << square;
        return {Kind::Place, square};
    }
    if (model.dice().enabled && model.counter(0).position != -1) {
        m_word.reset();
        m_throwPending = true;
        return {Kind::Roll};
    }
    if (model.counter(0).draggable) {
        if (m_throwPending) {
            m_throwPending = false;
            if (m_onThrow) m_onThrow(model.dice());
        }
        TurnView view;
        view.position = model.counter(0).position;
        view.rack = RackTally::of(model.rack());
        view.dice = model.dice().values;
        view.currentDie = model.CurrentDie();
        for (int i = 0; i < Board::SquareCount; ++i)
            if (model.isHighlighted(i)) view.targets.push_back(i);
        if (view.targets.empty()) return {};
        const int target = m_brain.chooseTarget(view);
        qCDebug(lcBot) << "die" << view.currentDie << "from" << view.position << "to" << target
                       << "of" << view.targets.size() << "targets";
        return {Kind::Move, target};
    }
    if (model.checkEnabled()) return wordPhase(model);
    m_word.reset();
    return {};
}

BotAction BotPlayer::wordPhase(const GameModel& model) {
    using Kind = BotAction::Kind;
    if (!m_word) {
        m_word = m_brain.chooseWord(RackTally::of(model.rack()));
        m_steps.clear();
        m_nextStep = 0;
        m_checked = false;
        if (m_word->isWord()) {
            const auto steps = ArrangeSteps(model.rack(), m_word->word, m_word->doubled);
            if (steps) {
                m_steps = *steps;
            } else {
                qCDebug(lcBot) << "cannot arrange" << m_word->word << "from its rack";
                m_word = WordChoice{};
            }
        }
        qCDebug(lcBot) << "word phase:"
                       << (m_word->isWord() ? m_word->word : QStringLiteral("skip")) << "for"
                       << m_word->score << (m_word->doubled ? "doubled" : "");
    }
    if (!m_word->isWord()) return {model.skipEnabled() ? Kind::Skip : Kind::Wait};
    if (m_nextStep < m_steps.size()) {
        BotAction action{Kind::Arrange};
        action.drop = m_steps[m_nextStep++];
        return action;
    }
    if (model.playEnabled()) return {Kind::Play};
    if (!m_checked) {
        m_checked = true;
        return {Kind::Check};
    }
    // A check that did not open Play Word: the word cannot be played, so the turn is passed.
    return {model.skipEnabled() ? Kind::Skip : Kind::Wait};
}
