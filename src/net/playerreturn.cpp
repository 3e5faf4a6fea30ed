/*
 * Keeps track of who left which seat and builds the messages for a player who returns. vacate()
 * stores name and address on the seat, vacatedSeatOf() finds it by name, and comeBack() clears
 * both and marks the seat as catching up.
 */
#include "playerreturn.h"

#include "catchup.h"

#include "wire/messages.h"

int PlayerReturn::vacatedSeatOf(const QString& name) const {
    // Seat 0 is skipped because 0 means no match. An empty name must not match, since seats nobody
    // left hold an empty one.
    for (int s = 1; s < host::Seat::Count; ++s)
        if (!name.isEmpty() && seat(s).vacatedName == name) return s;
    return 0;
}

void PlayerReturn::vacate(int s, const QString& name, const QHostAddress& address) {
    seat(s).vacatedName = name;
    seat(s).vacatedAddress = address;
}

void PlayerReturn::comeBack(int s) {
    seat(s).catchingUp = true;
    seat(s).vacatedName.clear();
    seat(s).vacatedAddress.clear();
}

QString PlayerReturn::seatName(int s) const {
    if (s == 0) return m_lobby.slot(0).name;
    if (seat(s).seated()) return m_lobby.slot(s).name;
    return seat(s).vacatedName;
}

std::vector<QString> PlayerReturn::catchUp(int back, int turnSlot) const {
    std::vector<QString> texts;
    CatchUp catchUp(*this, back);
    while (std::optional<QString> text = catchUp.next()) texts.push_back(*text);
    // Its turn, if the rotation stood at its seat while it was away.
    if (turnSlot == back) texts.push_back(wire::build(wire::YourTurn{}));
    return texts;
}
