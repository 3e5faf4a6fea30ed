// The host taking up a saved game again: its away seats wait for their players' return.
#include "hostsession.h"

void HostSession::resumeGame(qint16 hostSquare, int hostTurns, const std::vector<AwaySeat>& away,
                             qint16 turnSlot) {
    m_gameRunning = true;
    GameRecord& record = m_return.record();
    if (hostSquare >= 0) record.noteMove(0, hostSquare);
    for (int t = 0; t < hostTurns; ++t) record.noteTurn(0);
    for (const AwaySeat& a : away) {
        m_lobby.setName(a.seat, QString());
        m_lobby.setLobbyCounter(a.seat, a.colour);
        m_return.vacate(a.seat, a.name, QHostAddress(QHostAddress::LocalHost));
        if (a.square >= 0) record.noteMove(a.seat, a.square);
        for (int t = 0; t < a.turns; ++t) record.noteTurn(a.seat);
    }
    m_turn.standAt(turnSlot);
}
