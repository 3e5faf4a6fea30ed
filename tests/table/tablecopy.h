#pragma once
// One copy of the game with both its windows, headless, for the table tests.

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <functional>
#include <memory>
#include <optional>

#include "gamecopy.h"
#include "historyview.h"
#include "mainwindow.h"
#include "setupdialog.h"
#include "windowcontrols.h"
#include "windowdriver.h"

namespace tabletest {

using windowdriver::finishFlight;
using windowdriver::finishRoll;

// The word list of a copy unless a test gives its own.
inline const QByteArray kWords("at\r\ntee\r\ntet\r\n");

// One copy in a scratch folder: `words` as its word list, definitions at a closed port,
// scripted draws (square 3 to start, every die a one). `prepare` runs once the folder is
// filled and before the copy is made: it may add to the folder or set `paths`; when it fails,
// no copy is made and `loaded` stays false.
struct Copy {
    using Prepare = std::function<void(Copy&)>;
    explicit Copy(const QByteArray& words = kWords, const Prepare& prepare = {}) {
        windowdriver::writeFile(dir.filePath("dictionary.dic"), words);
        windowdriver::writeFile(dir.filePath("Settings.ini"), definitions.settings());
        if (prepare) {
            prepare(*this);
            if (QTest::currentTestFailed()) return;
        }
        game = std::make_unique<GameCopy>(dir.path(), random, paths);
        game->main().setMessageBoxHandler([this](const QString& t) { boxes << t; });
        loaded = game->load();
    }
    template <typename W = QWidget>
    W* setupControl(const char* name) {
        return game->setup().findChild<W*>(QString::fromLatin1(name));
    }
    MainWindow& main() { return game->main(); }
    GameSession& session() { return game->session(); }
    GameModel& model() { return session().model(); }
    // Single Player Game as Ann, the counter on square 3.
    void startAsAnn() {
        setupControl<QLineEdit>("txtPlayerName")->setText(QStringLiteral("Ann"));
        random->setDraws({3.5 / 75});
        QTest::mouseClick(setupControl("cmdSinglePlayer"), Qt::LeftButton);
        finishFlight(model());
        random->setDraws({0.0});  // every die a one from here on
    }
    // The roll and its five moves through the session's commands: ones, to square 4 and back.
    void rollAndMove() {
        GameSession& s = session();
        QVERIFY(s.localTurn().rollDice());
        finishRoll(model());
        for (int die = 0; die < 5; ++die) {
            QVERIFY(s.localTurn().canMove());
            const QList<int> targets = s.localTurn().moveTargets();
            QVERIFY(s.localTurn().moveTo(targets.contains(4) ? 4 : 3));
            finishFlight(model());
        }
    }
    // One turn through the session's commands: the roll and its moves, then skip.
    void playTurnAndSkip() {
        CHECKED(rollAndMove());
        QVERIFY(session().localTurn().skip());
    }
    QStringList historyShown() const {
        QStringList shown;
        QTextDocument* doc = controls(const_cast<Copy*>(this)->main()).history()->document();
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
            if (b.isVisible()) shown << b.text();
        return shown;
    }

    QTemporaryDir dir;
    windowdriver::ClosedPort definitions;
    std::optional<GamePaths> paths;
    std::shared_ptr<ScriptedRandom> random =
        std::make_shared<ScriptedRandom>(std::vector<double>{0.5});
    std::unique_ptr<GameCopy> game;
    QStringList boxes;
    bool loaded = false;
};

}  // namespace tabletest
