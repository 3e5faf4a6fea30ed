/*
 * Brings a player who joins a running game up to date, one wire message per call of next(). m_step
 * leads through the stages, m_at is the position within a stage, and m_words, m_turns and m_shown
 * mark how much of the game record has been told. Once the stages are done, next() goes on
 * reporting whatever the record has gained.
 */
#include "catchup.h"

#include "playerreturn.h"
#include "wire/messages.h"

std::optional<QString> CatchUp::news() {
    const GameRecord& record = m_game.record();
    while (m_words < record.words().size()) {
        // The count moves on before the name is checked, so a word from a nameless seat is passed
        // over for good.
        const GameRecord::Word& w = record.words()[m_words++];
        const QString name = m_game.seatName(w.seat);
        if (!name.isEmpty()) return wire::build(wire::MadeWord{name, w.word, w.score});
    }
    for (int s = 0; s < host::Seat::Count; ++s) {
        const QString name = m_game.seatName(s);
        // A nameless seat's turns are not marked as told, so they can still be reported once it
        // has a name.
        if (m_turns[s] >= record.turns(s) || name.isEmpty()) continue;
        ++m_turns[s];
        return wire::build(wire::CantMakeWord{name});
    }
    for (int s = 0; s < host::Seat::Count; ++s) {
        const qint16 square = record.square(s);
        const QString name = m_game.seatName(s);
        // Only the latest square is sent; squares passed through between two calls are not told.
        if (square < 0 || square == m_shown[s] || name.isEmpty()) continue;
        m_shown[s] = square;
        return wire::build(wire::Move{name, square});
    }
    return std::nullopt;
}

std::optional<QString> CatchUp::next() {
    const GameRecord& record = m_game.record();
    for (;;) {
        switch (m_step) {
            case Step::Away:
                // The players who have left and may come back still have counters and words.
                while (++m_at < host::Seat::Count) {
                    const QString name = m_game.vacatedName(m_at);
                    if (m_at == m_seat || name.isEmpty()) continue;
                    // Remembered so that Departures can take these players out again after their
                    // words have been told.
                    m_away << name;
                    m_announced = m_at;
                    return wire::build(wire::NewPlayer{name, m_game.colourOf(m_at)});
                }
                m_step = Step::Colour;
                break;
            case Step::Colour:
                // Its own colour is the seat's, whatever it chose this time.
                m_step = Step::Squares;
                // The loops increment m_at before using it, so -1 makes the next one start at 0.
                m_at = -1;
                return wire::build(
                    wire::CounterChange{m_game.seatName(m_seat), m_game.colourOf(m_seat)});
            case Step::Squares:
                while (++m_at < host::Seat::Count) {
                    const QString name = m_game.seatName(m_at);
                    if (record.square(m_at) < 0 || name.isEmpty()) continue;
                    // Noted as shown, or news() would send the same square again.
                    m_shown[m_at] = record.square(m_at);
                    return wire::build(wire::Move{name, m_shown[m_at]});
                }
                m_step = Step::Started;
                break;
            case Step::Started:
                m_step = Step::Words;
                return wire::build(wire::GameStarted{});
            case Step::Words:
                // The stage lasts until news() runs dry, one message per call.
                if (auto text = news()) return text;
                m_step = Step::Departures;
                m_at = -1;
                break;
            case Step::Departures:
                // Those still away leave after their words; one who came back meanwhile stays.
                while (++m_at < m_away.size()) {
                    const QString& name = m_away[m_at];
                    // A zero here means the player is no longer away, and no leaving message is
                    // sent.
                    if (const int away = m_game.vacatedSeatOf(name)) {
                        m_departed = away;
                        return wire::build(wire::Leaving{name});
                    }
                }
                m_step = Step::Done;
                break;
            case Step::Done:
                return news();
        }
    }
}
