#pragma once
// A whole copy of the game (session and windows, headless) in a folder of its own, for the
// tests that drive copies over loopback.

#include <QTemporaryDir>
#include <chrono>
#include <memory>

#include "closedport.h"
#include "game/randomsource.h"
#include "gamecopy.h"
#include "historylines.h"
#include "mainwindow.h"
#include "netlink.h"
#include "setupdialog.h"
#include "windowdriver.h"

namespace windowcopy {

// Fills `dir` with a word list (a, cat, hello) and a Settings.ini that points definition
// lookups at `definitions`, followed by `moreSettings`.
inline void writeFolder(const QTemporaryDir& dir, const closedport::ClosedPort& definitions,
                        const QByteArray& moreSettings = {}) {
    windowdriver::writeFile(dir.filePath(QStringLiteral("dictionary.dic")), "a\r\ncat\r\nhello\r\n");
    windowdriver::writeFile(dir.filePath(QStringLiteral("Settings.ini")),
                            definitions.settings() + moreSettings);
}

// A loaded copy of the game in its own folder (see writeFolder), its dice scripted; the boxes
// it would show are collected in `boxes`.
struct Copy {
    explicit Copy(const closedport::ClosedPort& definitions, const QByteArray& moreSettings = {}) {
        writeFolder(dir, definitions, moreSettings);
        game = std::make_unique<GameCopy>(dir.path(), random);
        main().setMessageBoxHandler([this](const QString& text) { boxes << text; });
        loaded = game->load();
    }
    MainWindow& main() { return game->main(); }
    SetupDialog& setup() { return game->setup(); }
    GameSession& session() { return game->session(); }
    int countLines(const QString& text, ColourValue colour) {
        return historylines::countLines(main(), text, colour);
    }
    bool hasLine(const QString& text, ColourValue colour) {
        return historylines::hasLine(main(), text, colour);
    }
    bool hasLineWith(const QString& part, ColourValue colour) {
        return historylines::hasLineWith(main(), part, colour);
    }
    // Hosts as `name` on a free port, its sends settling quickly; whether it listens.
    bool host(const QString& name) {
        session().net().tuning().quietGap = std::chrono::milliseconds{20};
        session().net().setPortOverride(0);
        session().setup().takeRole(NetworkRole::Host, name);
        return session().setup().host();
    }

    QTemporaryDir dir;
    std::shared_ptr<ScriptedRandom> random =
        std::make_shared<ScriptedRandom>(std::vector<double>{0.04});  // dice 1, start square 3
    std::unique_ptr<GameCopy> game;
    QStringList boxes;
    bool loaded = false;
};

}  // namespace windowcopy
