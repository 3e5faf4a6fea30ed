#pragma once

#include <QObject>
#include <QSet>
#include <QString>

class GameSession;

// A joining player whose counter colour another player in the lobby already has is told so in
// its history, once for each such player and colour (the host changes nobody's colour).
class ColourClash : public QObject {
    Q_OBJECT
public:
    explicit ColourClash(GameSession& session, QObject* parent = nullptr);

private:
    void check();

    GameSession& m_session;
    QSet<QString> m_told;  // "name/colour" pairs already told
};
