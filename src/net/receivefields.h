#pragma once

#include <QString>

#include "game/colours.h"
#include "words/scoring.h"
#include "wire/wire.h"

// A failure while handling one received message: ends its handling.
struct ReceiveFailure {
    QString step;
    QString description;
};

// Reads the fields of one received message for one handler branch; every read that fails
// throws ReceiveFailure naming the step ("<role>.<keyword>.<what>").
class ReceiveFields {
public:
    ReceiveFields(const wire::ReceivedMessage& message, const QString& role)
        : m_message(message), m_role(role) {}

    // The step identifier for `what` in this message.
    QString step(const QString& what) const;
    // Field n as text.
    QString text(int n, const QString& what) const;
    // Field n as a square index 0..75.
    qint16 square(int n) const;
    // Field n as a counter colour number 1..6.
    qint16 counterColour(int n) const;
    // Field n as a 16-bit score.
    qint16 score(int n) const;
    // Field n as a chat colour: a 32-bit number that is an RGB colour value 0..16777215.
    ColourValue chatColour(int n) const;
    // old + add as a player's total (wide enough for any game; never fails).
    ScoreTotal total(ScoreTotal old, int add) const;

    [[noreturn]] void fail(const QString& what, const QString& description) const;

private:
    qint64 number(int n, const QString& what, qint64 min, qint64 max, const char* type) const;

    const wire::ReceivedMessage& m_message;
    QString m_role;
};
