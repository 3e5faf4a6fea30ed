// The catch-up of a player who comes back into a running game.
#include <QStringList>
#include <chrono>

#include "hostsession.h"
#include "peerconnection.h"
#include "wire/wire.h"

bool HostSession::sendCatchUp(int seat, const QPointer<PeerConnection>& peer,
                              const QString& text) {
    const auto going = [&] {
        return !m_leaving && peer && m_server[seat] == peer && peer->isConnected();
    };
    if (!going() || !sendTraced(peer, text)) return false;
    pauseAfterSend(std::chrono::microseconds{std::chrono::seconds{1}} / CatchUpPerSecond);
    return going();
}

bool HostSession::sendNews(int seat, const QPointer<PeerConnection>& peer,
                           std::size_t& sentWords, std::array<qint16, MaxSockets + 1>& shown) {
    for (;;) {
        // Read afresh each time: the pauses let the game go on.
        if (sentWords < m_record.words().size()) {
            const GameRecord::Word w = m_record.words()[sentWords++];
            const QString name = seatName(w.seat);
            if (name.isEmpty()) continue;
            if (!sendCatchUp(seat, peer,
                             wire::BuildMessage(QStringLiteral("MadeWord"), {name, w.word, w.score})))
                return false;
            continue;
        }
        int moved = -1;
        for (int s = 0; s <= MaxSockets && moved < 0; ++s)
            if (m_record.square(s) >= 0 && m_record.square(s) != shown[s] && !seatName(s).isEmpty())
                moved = s;
        if (moved < 0) return true;
        shown[moved] = m_record.square(moved);
        if (!sendCatchUp(seat, peer,
                         wire::BuildMessage(QStringLiteral("Move"),
                                            {seatName(moved), QString::number(shown[moved])})))
            return false;
    }
}

void HostSession::bringUpToDate(int seat) {
    const QPointer<PeerConnection> peer = m_server[seat];
    const auto send = [&](const QString& keyword, const QStringList& fields) {
        return sendCatchUp(seat, peer, wire::BuildMessage(keyword, fields));
    };
    // The players who have left and may come back still have their counters and words.
    QStringList away;
    for (int s = 1; s <= MaxSockets; ++s) {
        const QString& name = m_vacated[static_cast<std::size_t>(s)];
        if (s == seat || name.isEmpty()) continue;
        away << name;
        if (!send(QStringLiteral("NewPlayer"), {name, QString::number(m_lobby.slot(s).colour)}))
            return;
    }
    // Its own colour is the seat's, whatever it chose this time.
    if (!send(QStringLiteral("CounterChange"),
              {seatName(seat), QString::number(m_lobby.slot(seat).colour)}))
        return;
    // Where the counters stand, the start, then every word in order. Moves and words played
    // meanwhile are not sent to this seat by the game: they follow here.
    std::array<qint16, MaxSockets + 1> shown{};
    for (int s = 0; s <= MaxSockets; ++s) shown[s] = m_record.square(s);
    const std::array<QString, MaxSockets + 1> names{seatName(0), seatName(1), seatName(2),
                                                    seatName(3)};
    for (int s = 0; s <= MaxSockets; ++s)
        if (shown[s] >= 0 && !names[s].isEmpty() &&
            !send(QStringLiteral("Move"), {names[s], QString::number(shown[s])}))
            return;
    if (!send(QStringLiteral("GameStarted"), {})) return;
    std::size_t sentWords = 0;
    if (!sendNews(seat, peer, sentWords, shown)) return;
    for (const QString& name : away)
        if (vacatedSeatOf(name) != 0 && !send(QStringLiteral("Leaving"), {name})) return;
    if (!sendNews(seat, peer, sentWords, shown)) return;
    // Nothing is left to send: from here on the game reaches this seat as every other.
    m_catchingUp[seat] = false;
    // Its turn, if the rotation stood at its seat while it was away or catching up.
    if (m_currentTurnSlot == seat) SendToSocket(QStringLiteral("YourTurn"), seat);
}
