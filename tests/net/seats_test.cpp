// The host's seats without sockets: the turn with nobody seated, and the seats players left.
#include <gtest/gtest.h>

#include "catchup.h"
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
    back.vacate(2, QStringLiteral("Bob"), QHostAddress(QStringLiteral("127.0.0.2")));
    back.vacate(3, QStringLiteral("Cy"), QHostAddress(QStringLiteral("127.0.0.1")));
    EXPECT_EQ(back.vacatedSeatOf(QStringLiteral("Bob")), 2);
    EXPECT_EQ(seats[2].vacatedAddress, QHostAddress(QStringLiteral("127.0.0.2")));
    EXPECT_EQ(back.vacatedSeatOf(QString()), 0);
    EXPECT_EQ(back.seatName(0), QStringLiteral("Hal"));
    EXPECT_EQ(back.seatName(3), QStringLiteral("Cy"));
    back.comeBack(2);
    EXPECT_TRUE(seats[2].catchingUp);
    EXPECT_TRUE(seats[2].vacatedAddress.isNull());
    EXPECT_EQ(back.vacatedSeatOf(QStringLiteral("Bob")), 0);

    // What a player back on seat 2 hears: the one still away, the game so far, its turn.
    back.record().noteMove(0, 12);
    back.record().noteWord(0, QStringLiteral("CAT"), 9);
    back.record().noteMove(3, 40);
    const std::vector<QString> texts = back.catchUp(2, 2);
    const std::vector<QString> expected = {
        wire::build(wire::NewPlayer{"Cy", lobby.slot(3).colour}),
        wire::build(wire::CounterChange{"", lobby.slot(2).colour}),  // seat 2 has no socket here
        wire::build(wire::Move{"Hal", 12}),
        wire::build(wire::Move{"Cy", 40}),
        wire::build(wire::GameStarted{}),
        wire::build(wire::MadeWord{"Hal", "CAT", 9}),
        wire::build(wire::Leaving{"Cy"}),
        wire::build(wire::YourTurn{}),
    };
    EXPECT_EQ(texts, expected);
    back.newPlayer(0);
    EXPECT_EQ(back.record().square(0), -1);
    EXPECT_TRUE(back.record().words().empty());
}

// A catch-up goes one message at a time while the game goes on: what is played meanwhile
// follows in order, and a player who came back meanwhile is not reported gone.
TEST(CatchUp, FollowsTheGameAsItGoesOn) {
    host::Seats seats{};
    Lobby lobby;
    lobby.setName(0, QStringLiteral("Hal"));
    PlayerReturn back(seats, lobby);
    back.vacate(1, QStringLiteral("Ann"), QHostAddress(QHostAddress::LocalHost));
    back.vacate(3, QStringLiteral("Cy"), QHostAddress(QHostAddress::LocalHost));
    back.comeBack(1);
    back.record().noteMove(0, 12);
    back.record().noteWord(0, QStringLiteral("CAT"), 9);
    CatchUp catchUp(back, 1);
    const auto next = [&] { return catchUp.next().value_or(QStringLiteral("(nothing)")); };
    EXPECT_EQ(next(), wire::build(wire::NewPlayer{"Cy", lobby.slot(3).colour}));
    EXPECT_EQ(next(), wire::build(wire::CounterChange{"", lobby.slot(1).colour}));
    EXPECT_EQ(next(), wire::build(wire::Move{"Hal", 12}));
    EXPECT_EQ(next(), wire::build(wire::GameStarted{}));
    back.record().noteWord(0, QStringLiteral("DOG"), 9);
    back.record().noteMove(0, 20);
    EXPECT_EQ(next(), wire::build(wire::MadeWord{"Hal", "CAT", 9}));
    EXPECT_EQ(next(), wire::build(wire::MadeWord{"Hal", "DOG", 9}));
    EXPECT_EQ(next(), wire::build(wire::Move{"Hal", 20}));
    EXPECT_EQ(next(), wire::build(wire::Leaving{"Cy"}));
    back.record().noteWord(0, QStringLiteral("EGGS"), 16);
    EXPECT_EQ(next(), wire::build(wire::MadeWord{"Hal", "EGGS", 16}));
    EXPECT_FALSE(catchUp.next());

    // Cy is back before her departure would be told: it is not.
    CatchUp again(back, 1);
    for (int i = 0; i < 4; ++i) again.next();  // up to the start
    back.comeBack(3);
    QStringList rest;
    while (const auto text = again.next()) rest << *text;
    EXPECT_FALSE(rest.contains(wire::build(wire::Leaving{"Cy"})));
    EXPECT_TRUE(rest.contains(wire::build(wire::MadeWord{"Hal", "EGGS", 16})));
}
