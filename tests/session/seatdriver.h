#pragma once
// Headless seats of a game: sessions driven through their commands only, as a computer player
// drives one.

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "../eventwait.h"
#include "gamesession.h"
#include "loopback.h"
#include "netlink.h"

// Processes events as they come until `done` holds, never sleeping; false after `ms`
// milliseconds.
template <class F>
bool spinUntil(F done, int ms = 30000) {
    return eventwait::waitUntil(done, ms);
}

// Records what a session shows: message boxes, receive errors, the end of the program.
struct RecordingSeat {
    QStringList boxes;
    QStringList errors;
    int lobbyChanges = 0;
    int ended = 0;
    bool hidden = false;
    // Records the signals of `session`, which must not outlive this recorder.
    void follow(GameSession& session) {
        QObject::connect(&session, &GameSession::messageBox,
                         [this](const QString& text) { boxes << text; });
        QObject::connect(&session, &GameSession::receiveError,
                         [this](const QString& step, const QString&, const QString&) {
                             errors << step;
                         });
        QObject::connect(&session, &GameSession::lobbyChanged, [this] { ++lobbyChanges; });
        QObject::connect(&session, &GameSession::setupDialogHidden, [this] { hidden = true; });
        QObject::connect(&session, &GameSession::programEnded, [this] { ++ended; });
    }
};

// One headless copy of the game in its own folder, with a word list of every single letter
// and `extra` words.
struct Seat {
    explicit Seat(std::shared_ptr<RandomSource> random, const QByteArray& extra = {}) {
        QByteArray words;
        for (char c = 'a'; c <= 'z'; ++c) words += QByteArray(1, c) + "\r\n";
        words += extra;
        QFile f(dir.filePath(QStringLiteral("dictionary.dic")));
        if (f.open(QIODevice::WriteOnly)) f.write(words);
        f.close();
        session = std::make_unique<GameSession>(dir.path(), std::move(random));
        seen.follow(*session);
        session->net().tuning().sendPause = std::chrono::microseconds{76};
        session->net().tuning().quietGap = std::chrono::milliseconds{20};
        loaded = session->loadWordList();
    }
    GameSession& operator*() { return *session; }
    GameSession* operator->() { return session.get(); }

    QTemporaryDir dir;
    RecordingSeat seen;
    std::unique_ptr<GameSession> session;
    bool loaded = false;
};

// The first letter square from `from` on.
inline int letterSquareFrom(int from) {
    const Board& board = Board::instance();
    for (int i = 0; i < Board::SquareCount; ++i) {
        const int sq = (from + i) % Board::SquareCount;
        if (!board.isSpecial(sq)) return sq;
    }
    return -1;
}

// Plays one whole local turn through the commands: places the row counter when asked, rolls,
// takes the first target of every die, then plays the first collected letter as a word (or
// skips when `playWord` is false). False when the turn does not end within `ms`.
inline bool playTurn(GameSession& s, bool playWord = true, int place = 5, int ms = 10000) {
    bool began = false;
    return spinUntil(
        [&] {
            switch (s.localTurn().phase()) {
                case TurnPhase::Placing:
                    began = true;
                    s.localTurn().placeRowCounter(letterSquareFrom(place));
                    break;
                case TurnPhase::ReadyToRoll:
                    began = true;
                    s.localTurn().rollDice();
                    break;
                case TurnPhase::Rolling:
                    began = true;
                    break;
                case TurnPhase::Moving:
                case TurnPhase::Choosing:
                    began = true;
                    if (s.localTurn().canMove())
                        s.localTurn().moveTo(s.localTurn().moveTargets().front());
                    break;
                case TurnPhase::WordPhase: {
                    began = true;
                    if (s.model().flightRunning()) break;
                    if (playWord) {
                        const Rack& rack = s.model().rack();
                        for (int i = 0; i < Rack::FirstArrangingSlot; ++i) {
                            const QString t = rack.slot(i);
                            if (!t.isEmpty() && t != DoubleWordToken) {
                                if (rack.slot(Rack::FirstArrangingSlot).isEmpty())
                                    s.localTurn().arrange(i, Rack::FirstArrangingSlot);
                                break;
                            }
                        }
                        if (s.localTurn().checkWord() && s.localTurn().playWord()) break;
                    }
                    s.localTurn().skip();
                    break;
                }
                case TurnPhase::Waiting:
                    return began;
            }
            return false;
        },
        ms);
}
