/*
 * Builds the host-left text line by line and joins it with newlines. Without rows it stops after
 * the two opening sentences; otherwise a blank line, a heading with the rounds and one line per
 * row follow, in the order given.
 */
#include "hostleft.h"

#include <QCoreApplication>
#include <QStringList>

#include "netgamehooks.h"

QString hostLeftText(const QString& hostName, const QList<StandingsRow>& rows, int rounds) {
    QStringList lines;
    lines << (hostName.isEmpty()
                  ? QCoreApplication::translate("HostLeft", "The host has left the game.")
                  : QCoreApplication::translate("HostLeft", "The host, %1, has left the game.")
                        .arg(hostName));
    lines << NetGameHooks::hostLeftSentence();
    if (rows.isEmpty()) return lines.join(QLatin1Char('\n'));
    lines << QString();
    // Only 1 takes the singular; 0 rounds reads "after 0 rounds:".
    lines << (rounds == 1
                  ? QCoreApplication::translate("HostLeft", "The standings so far, after 1 round:")
                  : QCoreApplication::translate("HostLeft",
                                                "The standings so far, after %1 rounds:")
                        .arg(rounds));
    for (const StandingsRow& row : rows) {
        const SeatScore& s = row.score;
        const QString turns =
            s.turns == 1 ? QCoreApplication::translate("HostLeft", "1 turn")
                         : QCoreApplication::translate("HostLeft", "%1 turns").arg(s.turns);
        // All values go into one arg() call, which replaces the markers in a single pass, so a
        // player name containing "%3" stays as typed.
        lines << QCoreApplication::translate("HostLeft", "%1. %2: %3 points in %4, average %5")
                     .arg(QString::number(row.rank), s.name, QString::number(s.total), turns,
                          row.average);
    }
    return lines.join(QLatin1Char('\n'));
}
