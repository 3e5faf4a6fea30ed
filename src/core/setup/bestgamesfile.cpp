#include "setup/bestgamesfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
// Tables larger than this are no table of this game's.
constexpr qint64 kLargestFile = 1 << 20;

QString cannotRead(const QString& path, const QString& why) {
    //: %1 is the file of best games, %2 why it cannot be read.
    return QCoreApplication::translate("BestGames",
                                       "The table of best games in %1 cannot be read: %2. The "
                                       "file is left as it is, and no game is entered in it.")
        .arg(QDir::toNativeSeparators(path), why);
}
}  // namespace

BestGamesRead readBestGames(const QString& path) {
    BestGamesRead read;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return read;
    QFile file(path);
    if (!info.isFile()) {
        //: Why the table of best games cannot be read: it is a folder or the like.
        read.problem = cannotRead(path, QCoreApplication::translate("BestGames", "it is not a file"));
        return read;
    }
    if (info.size() > kLargestFile) {
        read.problem = cannotRead(
            path, QCoreApplication::translate("BestGames", "it is damaged or not a table of best games"));
        return read;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        read.problem = cannotRead(path, file.errorString());
        return read;
    }
    QString why;
    std::optional<BestGames> games = BestGames::fromJson(file.readAll(), &why);
    if (!games) {
        read.problem = cannotRead(path, why);
        return read;
    }
    read.games = std::move(*games);
    return read;
}

QString writeBestGames(const QString& path, const BestGames& games) {
    const QString folder = QFileInfo(path).absolutePath();
    QSaveFile file(path);
    QString why;
    if (!QDir().mkpath(folder)) {
        //: Why the table of best games cannot be written.
        why = QCoreApplication::translate("BestGames", "the folder cannot be created");
    } else if (!file.open(QIODevice::WriteOnly)) {
        why = file.errorString();
    } else {
        file.write(games.toJson());
        if (file.commit()) return {};
        why = file.errorString();
    }
    //: %1 is the file of best games, %2 why it cannot be written.
    return QCoreApplication::translate("BestGames",
                                       "The table of best games cannot be saved in %1: %2.")
        .arg(QDir::toNativeSeparators(path), why);
}
