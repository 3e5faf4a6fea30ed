// The host's receive handlers: one per message it handles, after the sender check.
#include "hostlines.h"
#include "hostsession.h"
#include "netlog.h"
#include "setup/chatline.h"
#include "words/wordrules.h"

namespace {
// Whether `score` is what the rules give for a word of `length` letters.
bool isWordScore(qsizetype length, qint16 score) {
    // The length is tested first, so the cast to int only ever sees a value up to LongestWord,
    // however long the received text is.
    return length <= wordrules::LongestWord &&
           wordrules::isWordScore(static_cast<int>(length), score);
}
}  // namespace

// A frame can get here with an error in it, as the log line allows for. That is why each handler
// asks with need() for the fields it is about to use, instead of counting on a whole message.
void HostSession::dispatch(int index, const ReceivedFrame& frame) {
    qCDebug(lcNet) << "host: socket" << index << "sent" << frame.frame().keyword()
                   << (frame.error() ? frame.error()->what : QStringLiteral("(whole)"));
    // Overload resolution picks the handler by message type. A type without an on() of its own
    // lands in the template in the header, which reports the keyword as unknown.
    std::visit([&](const auto& message) { on(index, message, frame); }, frame.message());
}

void HostSession::unhandled(const ReceivedFrame& frame) {
    reportUnknownKeyword(frame.frame().raw());
}

// The registered flag is needed beside the name: a free slot has an empty name, so a frame with an
// empty name would otherwise match it.
bool HostSession::isSender(int index, const QString& name) {
    if (seat(index).registered && name == m_lobby.slot(index).name) return true;
    // Ignored, and counted as a failure: a frame in another player's name is no frame of this
    // connection's player.
    noteFailure();
    return false;
}

// The refusal comes as a callable so that its text is put together only when a frame is really
// refused. Unlike isSender(), this does not count a failure against the connection.
bool HostSession::inTurn(int index, const std::function<QString()>& refusal) {
    if (m_gameRunning && m_turn.holds(index)) return true;
    addHistory(refusal(), ErrorColour);
    return false;
}

void HostSession::on(int index, const wire::IAm& m, const ReceivedFrame& r) {
    registerPlayer(index, m, r);
}

void HostSession::on(int index, const wire::Msg& m, const ReceivedFrame& r) {
    r.need(1);
    if (!isSender(index, m.name)) return;
    // The name alone settles the sender; the rest must be there before anything is shown or passed
    // on.
    r.needAll();
    // The history shows a long line cut; the others get it as it came.
    hooks().addChatLine(m.name, chatline::shownText(m.text), m.colour);
    // The socket given last is left out, so the sender does not get its own line back.
    broadcast(wire::relay(wire::Kind::Msg, r.frame()), index);
}

void HostSession::on(int index, const wire::CantMakeWord& m, const ReceivedFrame& r) {
    r.need(1);
    if (!isSender(index, m.name)) return;
    // Out of turn this is dropped without a red line, unlike a move or a word. Otherwise a
    // repeated message would end the turn of whoever plays next.
    if (!m_gameRunning || !m_turn.holds(index)) return;
    turnOver(index);
    advanceTurn();
}

void HostSession::on(int index, const wire::Leaving& m, const ReceivedFrame& r) {
    r.need(1);
    if (!isSender(index, m.name)) return;
    departure(index, m.name);
}

void HostSession::on(int index, const wire::Move& m, const ReceivedFrame& r) {
    r.need(1);
    if (!isSender(index, m.name)) return;
    // The turn is checked before the square is asked for, since the refusal quotes only the name.
    if (!inTurn(index, [&] {
            return tr("Refused a move from %1: it is not %1's turn.")
                .arg(hostlines::quoted(m.name));
        })) {
        return;
    }
    r.need(2);
    hooks().playerMoved(index, m.square);
    broadcastMove(index, m.square, wire::relay(wire::Kind::Move, r.frame()));
}

void HostSession::on(int index, const wire::CounterChange& m, const ReceivedFrame& r) {
    r.need(1);
    if (!isSender(index, m.name)) return;
    r.need(2);
    m_lobby.setLobbyCounter(index, m.colour);
    hooks().showLobby();
    broadcast(wire::relay(wire::Kind::CounterChange, r.frame()), index);
}

void HostSession::on(int index, const wire::MadeWord& m, const ReceivedFrame& r) {
    r.need(1);
    if (!isSender(index, m.name)) return;
    // Here the second field is needed before the turn check, because the refusal quotes the word
    // as well.
    r.need(2);
    if (!inTurn(index, [&] {
            return tr("Refused the word %1 from %2: it is not %2's turn.")
                .arg(hostlines::quoted(m.word), hostlines::quoted(m.name));
        })) {
        return;
    }
    r.need(3);
    // The score is the sender's own claim, so it is held against the rules before it reaches the
    // rows or the other players.
    if (!isWordScore(m.word.size(), m.score)) {
        addHistory(tr("Refused the word %1 from %2: a word of %3 letters does not score %4 "
                      "points.")
                       .arg(hostlines::quoted(m.word), hostlines::quoted(m.name),
                            QString::number(m.word.size()), QString::number(m.score)),
                   ErrorColour);
        return;
    }
    hooks().wordPlayed(index, m.word, m.score);
    broadcastWord(index, m.word, m.score, wire::relay(wire::Kind::MadeWord, r.frame()));
}

void HostSession::departure(int index, const QString& leaver) {
    const QString name = leaver;  // the lobby name it may refer to is cleared below
    const PeerConnection* gone = seat(index).connection;
    // The address has to be read before closeSocket() lets go of the connection. returnRefusalOf()
    // later compares it with the address of whoever asks for the seat. Without a connection, as
    // when handleFrame() is driven without sockets, it stays a null address.
    const QHostAddress from = gone ? gone->peerAddress() : QHostAddress();
    closeSocket(index);
    // Taken down before the seat is vacated and acted on at the very end, so the others hear of
    // the departure before the turn moves on.
    const bool hadTurn = m_gameRunning && !m_leaving && m_turn.holds(index);
    m_lobby.setName(index, QString());
    if (m_gameRunning && !m_leaving) m_return.vacate(index, name, from);
    hooks().playerLeft(index);
    hooks().showLobby();
    hooks().setStartEnabled(false);
    status(tr("%1 has left the game!").arg(name));
    broadcast(wire::build(wire::Leaving{name}), index);
    // Once the host is leaving, players answering its "Leaving" get no turn handed on.
    if (hadTurn) advanceTurn();
}
