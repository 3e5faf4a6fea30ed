#include "hostleft.h"

#include <QCoreApplication>
#include <QStringList>

#include "netgamehooks.h"

QString HostLeftText(const QString& hostName, const QList<StandingsRow>& rows, int rounds) {
    const auto tr = [](const char* text) { return QCoreApplication::translate("HostLeft", text); };
    QStringList lines;
    lines << (hostName.isEmpty() ? tr("The host has left the game.")
                                 : tr("The host, %1, has left the game.").arg(hostName));
    lines << NetGameHooks::HostLeftSentence();
    if (rows.isEmpty()) return lines.join(QLatin1Char('\n'));
    lines << QString();
    lines << (rounds == 1 ? tr("The standings so far, after 1 round:")
                          : tr("The standings so far, after %1 rounds:").arg(rounds));
    for (const StandingsRow& row : rows) {
        const SeatScore& s = row.score;
        const QString turns = s.turns == 1 ? tr("1 turn") : tr("%1 turns").arg(s.turns);
        lines << tr("%1. %2: %3 points in %4, average %5")
                     .arg(QString::number(row.rank), s.name, QString::number(s.total), turns,
                          row.average);
    }
    return lines.join(QLatin1Char('\n'));
}
