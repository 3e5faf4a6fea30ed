// The host's seats without sockets: the turn with nobody seated, and the seats players left.
#include <gtest/gtest.h>

#include "playerreturn.h"
#include "turnrotation.h"
#include "wire/messages.h"

TEST(TurnRotation, StaysWithTheHostWhileNobodyIsSeated) {
    host::Seats seats{};
    seats[2].registered = true;  // registered, but its connection has closed
    TurnRotation turn;
    EXPECT_EQ(turn.current(), 0);
    EXPECT_EQ(turn.passFromHost(seats), 0);
    EXPECT_EQ(turn.advance(seats), 0);
    EXPECT_TRUE(turn.holds(0));
}

TEST(PlayerReturn, KnowsWhoLeftWhichSeatUntilTheyComeBack) {
    host::Seats seats{};
    Lobby lobby;
    lobby.setName(0, QStringLiteral("Hal"));
    PlayerReturn back(seats, lobby);
    EXPECT_EQ(back.vacatedSeatOf(QStringLiteral("Bob")), 0);
    back.vacate(2, QStringLiteral("Bob"));
    back.vacate(3, QStringLiteral("Cy"));
    EXPECT_EQ(back.vacatedSeatOf(QStringLiteral("Bob")), 2);
    EXPECT_EQ(back.vacatedSeatOf(QString()), 0);
    EXPECT_EQ(back.seatName(0), QStringLiteral("Hal"));
    EXPECT_EQ(back.seatName(3), QStringLiteral("Cy"));
    back.comeBack(2);
    EXPECT_TRUE(seats[2].catchingUp);
    EXPECT_EQ(back.vacatedSeatOf(QStringLiteral("Bob")), 0);

    // What a player back on seat 2 hears: the one still away, the game so far, its turn.
    back.record().noteMove(0, 12);
    back.record().noteWord(0, QStringLiteral("CAT"), 9);
    back.record().noteMove(3, 40);
    const std::vector<QString> texts = back.catchUp(2, 2);
    const std::vector<QString> expected = {
        wire::Build(wire::NewPlayer{"Cy", lobby.slot(3).colour}),
        wire::Build(wire::CounterChange{"", lobby.slot(2).colour}),  // seat 2 has no socket here
        wire::Build(wire::Move{"Hal", 12}),
        wire::Build(wire::Move{"Cy", 40}),
        wire::Build(wire::GameStarted{}),
        wire::Build(wire::MadeWord{"Hal", "CAT", 9}),
        wire::Build(wire::Leaving{"Cy"}),
        wire::Build(wire::YourTurn{}),
    };
    EXPECT_EQ(texts, expected);
    back.newPlayer(0);
    EXPECT_EQ(back.record().square(0), -1);
    EXPECT_TRUE(back.record().words().empty());
}
