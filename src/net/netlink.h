#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "setup/gamecontext.h"

// The game's connection to the other copies. Every send goes through here; nothing leaves
// the program while the context's NetworkRole is 0.
class NetLink : public QObject {
    Q_OBJECT
public:
    // Receives every history line the network adds (text, colour, bold, italic).
    using HistorySink = std::function<void(const QString&, ColourValue, bool, bool)>;

    explicit NetLink(GameContext& context, QObject* parent = nullptr);

    // Where trace and status lines go.
    void setHistorySink(HistorySink sink) { m_history = std::move(sink); }

    // "Move": the local counter now stands on `square`.
    void SendMove(qint16 square);
    // "MadeWord": the local player played `word` for `score` points.
    void SendMadeWord(const QString& word, qint16 score);
    // Passes the turn on at the end of a local turn ("YourTurn" to socket 1 at the host,
    // "CantMakeWord" from a joining player).
    void SendTurnOver();
    // "Msg": a chat line in the local chat colour.
    void SendChat(const QString& text);
    // "CounterChange": the local counter colour changed.
    void SendCounterChange(const QString& name, const QString& colour);
    // "Leaving": the local main window is closing.
    void SendLeaving();

protected:
    GameContext& m_context;
    HistorySink m_history;
};
