#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <array>
#include <deque>
#include <functional>

#include "netgamehooks.h"
#include "setup/lobby.h"

// Records what the network asks of the windows. Every call but the two trace colours of the
// history is also written to `effects`, so a test can tell whether a message changed anything.
struct FakeHooks : NetGameHooks {
    struct Line {
        QString text;
        ColourValue colour;
        bool bold;
        bool italic;
    };
    struct Error {
        QString step, description, raw;
    };

    Lobby* lobby = nullptr;  // StartMultiPlayerGame copies it into `rows`
    QList<Line> history;
    QStringList effects;
    QStringList boxes;
    QList<Error> errors;
    std::array<QString, 4> rows{};
    std::array<int, 4> squares{-1, -1, -1, -1};
    std::array<ScoreTotal, 4> scores{};
    std::array<QStringList, 4> words{};
    std::array<int, 4> finished{};  // turns told finished, per seat
    int holder = -1;                 // the seat last told to hold the turn
    int openBoxes = 0;      // boxes open right now
    int mostOpenBoxes = 0;  // the most boxes that were ever open together
    bool myTurn = false;
    bool ended = false;
    bool started = false;
    // Boxes stay open until closeBox(); otherwise a box closes as soon as it is shown, or, with
    // the callback below for its kind, once that has run from the event loop.
    bool holdBoxes = false;
    std::function<void()> duringErrorBox;        // while a receive error box is open
    std::function<void()> duringBox;             // while a showMessageBox box is open
    std::function<void(const Line&)> onHistory;  // after each history line
    std::function<void()> onEndProgram;

    // Closes the box that has been open longest (held with holdBoxes); false when none is.
    bool closeBox() {
        if (held.empty()) return false;
        const BoxClosed closed = held.front();
        held.pop_front();
        --openBoxes;
        closed();
        return true;
    }

    int countLines(ColourValue colour, const QString& text) const {
        int n = 0;
        for (const Line& l : history) n += (l.colour == colour && l.text == text) ? 1 : 0;
        return n;
    }
    bool hasLine(ColourValue colour, const QString& text) const {
        return countLines(colour, text) > 0;
    }

    void addHistory(const QString& text, ColourValue colour, bool bold, bool italic) override {
        history.append({text, colour, bold, italic});
        if (colour != SentTraceColour && colour != ReceivedTraceColour)
            effects.append(QStringLiteral("History(%1)").arg(text.left(80)));
        if (onHistory) onHistory(Line{text, colour, bold, italic});
    }
    void playerMoved(int seat, qint16 square) override {
        squares[static_cast<std::size_t>(seat)] = square;
        effects.append(QStringLiteral("Move(%1,%2)").arg(seat).arg(square));
    }
    void playerLeft(int seat) override {
        rows[static_cast<std::size_t>(seat)].clear();
        effects.append(QStringLiteral("ClearPlayerName(%1)").arg(seat));
    }
    void playerCame(int seat, const QString& name, bool comingBack) override {
        const auto k = static_cast<std::size_t>(seat);
        if (comingBack) {
            rows[k] = name;
        } else {
            scores[k] = 0;  // a seat that changes hands starts from nothing
            words[k].clear();
        }
        effects.append(QStringLiteral("PlayerCame(%1,%2,%3)").arg(seat).arg(name.left(80)).arg(comingBack));
    }
    void wordPlayed(int seat, const QString& word, qint16 score) override {
        const auto k = static_cast<std::size_t>(seat);
        words[k].append(word);
        scores[k] = addToTotal(scores[k], score);
        effects.append(
            QStringLiteral("WordPlayed(%1,%2,%3)").arg(seat).arg(word.left(80)).arg(score));
    }
    // A turn passed on is no effect on the windows but for the local player's own turn.
    void turnFinished(int seat) override { finished[static_cast<std::size_t>(seat)] += 1; }
    void turnTo(int seat) override {
        myTurn = seat == 0;
        holder = seat;
        if (seat == 0) effects.append(QStringLiteral("TurnTo(0)"));
    }
    void startMultiPlayerGame() override {
        started = true;
        if (lobby)
            for (int i = 0; i < 4; ++i) rows[i] = lobby->slot(i).name;
        effects.append(QStringLiteral("StartMultiPlayerGame"));
    }
    void hideSetupDialog() override { effects.append(QStringLiteral("HideSetupDialog")); }
    void showLobby() override { effects.append(QStringLiteral("LobbyChanged")); }
    void setJoinEnabled(bool e) override {
        effects.append(QStringLiteral("SetJoinEnabled(%1)").arg(e));
    }
    void setStartEnabled(bool e) override {
        effects.append(QStringLiteral("SetStartEnabled(%1)").arg(e));
    }
    void showMessageBox(const QString& text, BoxClosed closed) override {
        boxes.append(text);
        effects.append(QStringLiteral("Box(%1)").arg(text.left(80)));
        open(std::move(closed), duringBox);
    }
    void showReceiveError(const QString& step, const QString& description, const QString& raw,
                          BoxClosed closed) override {
        errors.append({step, description, raw});
        open(std::move(closed), duringErrorBox);
    }
    void endProgram() override {
        ended = true;
        effects.append(QStringLiteral("EndProgram"));
        if (onEndProgram) onEndProgram();
    }

private:
    // Returns at once, as the windows do; the box closes as `holdBoxes` and `during` say.
    void open(BoxClosed closed, const std::function<void()>& during) {
        mostOpenBoxes = std::max(mostOpenBoxes, ++openBoxes);
        if (holdBoxes) {
            held.push_back(std::move(closed));
            return;
        }
        if (!during) {
            --openBoxes;
            closed();
            return;
        }
        QTimer::singleShot(0, &context, [this, during, closed] {
            during();
            --openBoxes;
            closed();
        });
    }

    std::deque<BoxClosed> held;
    QObject context;
};
