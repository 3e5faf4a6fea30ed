#pragma once

#include <QObject>
#include <QString>
#include <array>

#include "game/standings.h"

class GameSession;

// The history in plain words, on every copy and whatever the trace shows: who joined, came
// back or left (on a joining copy; the host's own lines already say it), whose turn it is,
// who played which word for how many points, and who skipped. Driven by the session's lobby,
// rows, scored words and turn holder, never by the frames themselves. Lines go to the history
// as status lines. Owned by the game session.
class HistoryNotes : public QObject {
    Q_OBJECT
public:
    explicit HistoryNotes(GameSession& session, QObject* parent = nullptr);

private:
    void onSeats();
    void onLocalRow();
    void onHolder(int slot);
    void onWord(int k, const QString& word, qint16 score);
    QString seatedName(int k) const;
    QString nameOf(int k) const;
    void note(const QString& text);

    GameSession& m_session;
    std::array<QString, ScoreSheet::SeatCount> m_seated;  // as last told, slot 0 unused
    std::array<QString, ScoreSheet::SeatCount> m_everSeated;
    int m_holder = -1;
    bool m_holderWord = false;  // the turn holder has played a word this turn
    int m_localTurns = 0;
    bool m_localWord = false;  // the local player has played a word this turn
};
