#pragma once
// A whole copy of the game for the computer-player suites: both windows offscreen, a scratch
// program folder, the built glyphbot at full speed.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <memory>

#include "../eventwait.h"
#include "gamecopy.h"
#include "mainwindow.h"
#include "netlink.h"
#include "setupdialog.h"
#include "windowdriver.h"

namespace {

template <class F>
bool waitUntil(F done, int ms = 30000) {
    return eventwait::waitUntil(done, ms);
}

bool processGone(qint64 pid) { return ::kill(static_cast<pid_t>(pid), 0) == -1 && errno == ESRCH; }

// A whole copy of the game in a scratch folder, its computer players the built glyphbot at
// full speed.
struct Copy {
    explicit Copy(const QString& folder = QString()) {
        path = folder.isEmpty() ? dir.path() : folder;
        if (folder.isEmpty()) {
            windowdriver::writeFile(path + QStringLiteral("/dictionary.dic"),
                                    "a\r\ncat\r\nhello\r\n");
            windowdriver::writeFile(path + QStringLiteral("/Settings.ini"),
                                    "[Definitions]\r\nDefinitionHost=127.0.0.1:1\r\n");
        }
        game = std::make_unique<GameCopy>(path);
        game->main().setMessageBoxHandler([this](const QString& text) { boxes << text; });
        setup().computerPanel().bots().setProgram(QStringLiteral(GLYPHBOT_PATH));
        setup().computerPanel().bots().setPaceMs(0);
        session().net().tuning().quietGap = std::chrono::milliseconds{20};
        loaded = game->load();
    }
    SetupDialog& setup() { return game->setup(); }
    GameSession& session() { return game->session(); }
    template <typename W>
    W* find(const char* name) {
        return setup().findChild<W*>(QString::fromLatin1(name));
    }
    // Hosts from the dialog as a player does: name, Game Host, Click to host a game.
    bool hostFromDialog() {
        find<QLineEdit>("txtPlayerName")->setText(QStringLiteral("Hal"));
        windowdriver::clickOption(find<QRadioButton>("optHost"));
        session().net().setPortOverride(0);
        QTest::mouseClick(find<QPushButton>("cmdServer"), Qt::LeftButton);
        return session().net().listeningPort() != 0;
    }
    int seated() const {
        int n = 0;
        for (int i = 1; i < Lobby::SlotCount; ++i) {
            n +=
                game->session().lobby().slot(i).name.startsWith(QLatin1String("Computer ")) ? 1 : 0;
        }
        return n;
    }

    QTemporaryDir dir;
    QString path;
    std::unique_ptr<GameCopy> game;
    QStringList boxes;
    bool loaded = false;
};

}  // namespace
