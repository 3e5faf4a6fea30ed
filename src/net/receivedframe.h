#pragma once

#include <QString>
#include <optional>

#include "wire/messages.h"

// A failure while handling one received message: ends its handling with the receive error box.
struct ReceiveFailure {
    QString step;
    QString description;
};

// One received frame being handled by a receive handler: the frame, how far its fields read
// and the step names of its failures ("<role>.<keyword>.<what>"). The handler acts on the
// fields it has asked for, in order, so what it did before a failing field stays done.
class ReceivedFrame {
public:
    ReceivedFrame(const wire::ReceivedMessage& frame, const std::optional<wire::ParseError>& error,
                  const QString& role)
        : m_frame(frame), m_error(error), m_role(role) {}

    // The frame as it arrived.
    const wire::ReceivedMessage& frame() const { return m_frame; }
    // Throws ReceiveFailure when field `n` or one before it did not read.
    void need(int n) const;
    // Throws ReceiveFailure when any field did not read.
    void needAll() const;
    // Throws ReceiveFailure when field `n` is missing (its value is not checked).
    void present(int n) const;

private:
    [[noreturn]] void fail(const QString& what, const QString& description) const;

    const wire::ReceivedMessage& m_frame;
    const std::optional<wire::ParseError>& m_error;
    QString m_role;
};
