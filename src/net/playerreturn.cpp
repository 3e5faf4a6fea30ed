#include "playerreturn.h"

#include "wire/messages.h"

int PlayerReturn::vacatedSeatOf(const QString& name) const {
    for (int s = 1; s < host::Seat::Count; ++s)
        if (!name.isEmpty() && seat(s).vacatedName == name) return s;
    return 0;
}

void PlayerReturn::vacate(int s, const QString& name) { seat(s).vacatedName = name; }

void PlayerReturn::comeBack(int s) {
    seat(s).catchingUp = true;
    seat(s).vacatedName.clear();
}

QString PlayerReturn::seatName(int s) const {
    if (s == 0) return m_lobby.slot(0).name;
    if (seat(s).seated()) return m_lobby.slot(s).name;
    return seat(s).vacatedName;
}

std::vector<QString> PlayerReturn::catchUp(int back, int turnSlot) const {
    std::vector<QString> texts;
    const auto add = [&](const wire::Message& message) { texts.push_back(wire::Build(message)); };
    const auto vacated = [this](int s) -> const QString& { return seat(s).vacatedName; };
    // The players who have left and may come back still have their counters and words.
    for (int s = 1; s < host::Seat::Count; ++s)
        if (s != back && !vacated(s).isEmpty())
            add(wire::NewPlayer{vacated(s), m_lobby.slot(s).colour});
    // Its own colour is the seat's, whatever it chose this time.
    add(wire::CounterChange{seatName(back), m_lobby.slot(back).colour});
    for (int s = 0; s < host::Seat::Count; ++s)
        if (m_record.square(s) >= 0 && !seatName(s).isEmpty())
            add(wire::Move{seatName(s), m_record.square(s)});
    add(wire::GameStarted{});
    for (const GameRecord::Word& w : m_record.words())
        if (!seatName(w.seat).isEmpty()) add(wire::MadeWord{seatName(w.seat), w.word, w.score});
    for (int s = 1; s < host::Seat::Count; ++s)
        if (s != back && !vacated(s).isEmpty()) add(wire::Leaving{vacated(s)});
    // Its turn, if the rotation stood at its seat while it was away.
    if (turnSlot == back) add(wire::YourTurn{});
    return texts;
}
