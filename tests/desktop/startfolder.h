#pragma once
// Program folders and what to look at, for the tests of the program's start through the real
// windows.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QPlainTextEdit>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTextBrowser>
#include <optional>

#include "gamecopy.h"
#include "mainwindow.h"

namespace startfolder {

// Writes `bytes` as the whole of `path`, making its folders; with `permissions` when given.
inline void writeFile(const QString& path, const QByteArray& bytes,
                      std::optional<QFileDevice::Permissions> permissions = std::nullopt) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    if (permissions) QVERIFY(f.setPermissions(*permissions));
}

// The whole of `path`, or nothing when it cannot be read.
inline QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A port nothing listens on at `on` just now.
inline quint16 freePort(const QHostAddress& on = QHostAddress::LocalHost) {
    QTcpServer probe;
    return probe.listen(on, 0) ? probe.serverPort() : 0;
}

// Whether a TCP connection to `host`:`port` succeeds (the test may wait for it; the game does not).
inline bool answers(const QString& host, quint16 port) {
    QTcpSocket probe;
    probe.connectToHost(host, port);
    return probe.waitForConnected(2000);
}

// What the message history of `game` shows.
inline QString historyText(GameCopy& game) {
    return game.main().findChild<QPlainTextEdit*>(QStringLiteral("rtbHistory"))->toPlainText();
}

// What the definitions view of `game` shows.
inline QString viewText(GameCopy& game) {
    return game.main().findChild<QTextBrowser*>(QStringLiteral("webDictionary"))->toPlainText();
}

// The word list of a program folder.
inline const QByteArray kWords = "cats\r\ndog\r\n";

// A program folder `dir`: the word list, and a Settings.ini whose definitions host is `host`.
inline void writeGameFolder(const QString& dir, const QByteArray& host) {
    writeFile(dir + "/dictionary.dic", kWords);
    writeFile(dir + "/Settings.ini", "[Definitions]\r\nDefinitionHost=" + host + "\r\n");
}

}  // namespace startfolder
