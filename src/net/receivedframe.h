#pragma once

#include <QString>
#include <optional>

#include "wire/messages.h"

// A failure while handling one received message: ends its handling with the receive error box.
struct ReceiveFailure {
    QString step;
    QString description;
};

// One received frame, parsed once: split into its pieces, its marker checked, its keyword
// looked up in the keyword table and, for a frame with the marker and a known keyword, its
// fields read as that kind's. A receive handler acts on the fields it has asked for, in
// order, so what it did before a failing field stays done; the step names of its failures
// are "<role>.<keyword>.<what>".
class ReceivedFrame {
public:
    ReceivedFrame(const QString& raw, const QString& role);

    // The frame as it arrived, split into its pieces.
    const wire::ReceivedMessage& frame() const { return m_frame; }
    // Whether the frame begins with the message marker (otherwise it is to be ignored).
    bool hasMarker() const { return m_hasMarker; }
    // The kind of its keyword, or nullopt for a keyword the game never sends (or no marker).
    const std::optional<wire::Kind>& kind() const { return m_kind; }
    // The message as far as its fields read (a kind's defaults when it has no kind).
    const wire::Message& message() const { return m_reading.message; }
    // The field that did not read, if any.
    const std::optional<wire::ParseError>& error() const { return m_reading.error; }
    // Throws ReceiveFailure when field `n` or one before it did not read.
    void need(int n) const;
    // Throws ReceiveFailure when any field did not read.
    void needAll() const;
    // Throws ReceiveFailure when field `n` is missing (its value is not checked).
    void present(int n) const;

private:
    [[noreturn]] void fail(const QString& what, const QString& description) const;

    wire::ReceivedMessage m_frame;
    bool m_hasMarker = false;
    std::optional<wire::Kind> m_kind;
    wire::Reading m_reading;
    QString m_role;
};
