#pragma once

#include <QString>
#include <functional>

#include "hostrotation.h"
#include "receivedframe.h"
#include "wire/messages.h"

class PeerConnection;

// The hosting copy's side of a network game: the host's sends, its receive handlers (passing
// the joining players' messages on to the others), their departures and the catch-up of a
// player who comes back. It stands on its connections (HostConnections), their players'
// registration (HostRegistration) and the turn rotation (HostRotation).
class HostSession : public HostRotation {
    Q_OBJECT
public:
    HostSession(GameContext& context, Lobby& lobby, NetGameHooks* hooks,
                const NetTuning& tuning = NetTuning::game(), QObject* parent = nullptr);
    ~HostSession() override;

    // The host's sends: its own moves and words to every player (kept in the game record once
    // the game runs), its end of turn through the rotation, anything else to every player.
    void sendMove(qint16 square) override;
    void sendMadeWord(const QString& word, qint16 score) override;
    void sendTurnOver() override { endOwnTurn(); }
    void sendToOthers(const QString& text) override { broadcast(text, -1); }
    // "Leaving" ("SERVER") to every player.
    void leave(std::function<void()> written) override;
    // From now on the game runs (the lobby has been copied into the rows).
    void sendStartSquare(const QString& name, qint16 square) override;
    void sendGameStarted() override;

    // The host removes the player on socket `socketIndex` (1..3): its connection closes and
    // its seat is vacated as if the connection had dropped (the turn moves on; in a running
    // game it may come back to the seat). False when nobody is connected there.
    bool removePlayer(int socketIndex);
    // One seat of a saved game taken up again, whose player comes back to it.
    struct AwaySeat {
        int seat = 0;  // 1..3
        QString name;
        qint16 colour = 5;
        qint16 square = -1;
        int turns = 0;
    };
    // A saved game is taken up again (hostresume.cpp): the game runs, the host's counter stands
    // on `hostSquare` after `hostTurns` turns, each of `away` has left its seat from this
    // computer and may come back to it through the return path (its counter and turns come
    // with it), and the turn stands at `turnSlot`.
    void resumeGame(qint16 hostSquare, int hostTurns, const std::vector<AwaySeat>& away,
                    qint16 turnSlot);
    // Handles `raw` as if it had arrived on socket `socketIndex` (1..3), whether or not a
    // connection is open there: the receive handlers driven without sockets.
    void handleFrame(int socketIndex, const QString& raw);

protected:
    void onFrame(int index, PeerConnection* peer, const QString& raw) override;
    void onClosed(int index, PeerConnection* peer) override;
    // The box with the received data, for a message the host does not handle.
    void unhandled(const ReceivedFrame& frame) override;

private:
    // --- catch-up (hostcatchup.cpp)
    // The player on `seat` has come back: its connection learns the game so far one message
    // at a time (CatchUp) in the gaps between what else goes to it, with the pause after each
    // and never more than CatchUp::MessagesPerSecond, while every other connection and the
    // game go on; then its turn comes round as before.
    void bringUpToDate(int seat) override;
    // The catch-up of `seat` on `peer` has sent everything.
    void caughtUp(int seat, const QPointer<PeerConnection>& peer);

    // --- receiving (hostreceive.cpp)
    // Hands a frame parsed once to the handler of its kind.
    void dispatch(int index, const ReceivedFrame& frame);
    // The handlers, one per message the host handles.
    void on(int index, const wire::IAm& m, const ReceivedFrame& r);
    void on(int index, const wire::Msg& m, const ReceivedFrame& r);
    void on(int index, const wire::CantMakeWord& m, const ReceivedFrame& r);
    void on(int index, const wire::Leaving& m, const ReceivedFrame& r);
    void on(int index, const wire::Move& m, const ReceivedFrame& r);
    void on(int index, const wire::CounterChange& m, const ReceivedFrame& r);
    void on(int index, const wire::MadeWord& m, const ReceivedFrame& r);
    // The default, for a message the host does not handle: the box with the received data.
    template <class M>
    void on(int, const M&, const ReceivedFrame& r) {
        reportUnknownKeyword(r.frame().raw());
    }
    // Sender check: whether `name` is the registered player of socket `index`; a frame that
    // fails it counts against the connection.
    bool isSender(int index, const QString& name);
    // Whether a "Move" or "MadeWord" from socket `index` comes in its player's turn; a red
    // line `refusal` gives when it does not.
    bool inTurn(int index, const std::function<QString()>& refusal);
    // The player on `index` has left (with "Leaving" or by its connection ending).
    void departure(int index, const QString& leaver);
};
