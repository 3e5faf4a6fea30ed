#pragma once
// A copy of the game set to play against the built computer players (glyphbot, over
// loopback), for the tests that play whole games against them. Needs GLYPHBOT_PATH.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "closedport.h"
#include "gamecopy.h"
#include "mainwindow.h"
#include "netlink.h"
#include "setupdialog.h"
#include "windowdriver.h"

namespace computertable {

// Fills `dir` with a word list in which every single letter is a word (the computer players
// score in most turns) and a Settings.ini that points definition lookups at `definitions`.
inline void writeFolder(const QTemporaryDir& dir, const closedport::ClosedPort& definitions) {
    QByteArray words;
    for (char ch = 'a'; ch <= 'z'; ++ch) words += QByteArray(1, ch) + "\r\n";
    windowdriver::writeFile(dir.filePath("dictionary.dic"), words);
    windowdriver::writeFile(dir.filePath("Settings.ini"), definitions.settings());
}

// Before `game` loads: its boxes go to `boxes`, its computer players are the built glyphbot
// playing at once, and its sends settle quickly.
inline void prepare(GameCopy& game, QStringList& boxes) {
    game.main().setMessageBoxHandler([&boxes](const QString& t) { boxes << t; });
    game.setup().computerPanel().bots().setProgram(QStringLiteral(GLYPHBOT_PATH));
    game.setup().computerPanel().bots().setPaceMs(0);
    game.session().net().tuning().quietGap = std::chrono::milliseconds(20);
}

// In the loaded `game`'s setup dialog: Carol against two computer players (not yet begun).
inline void chooseCarolAgainstTwo(GameCopy& game) {
    SetupDialog& setup = game.setup();
    setup.findChild<QLineEdit*>(QStringLiteral("txtPlayerName"))->setText(QStringLiteral("Carol"));
    setup.findChild<QComboBox*>(QStringLiteral("cboOpponents"))->setCurrentIndex(1);
}

// Clicks Play Against Computer in `game`'s setup dialog.
inline void playComputer(GameCopy& game) {
    QTest::mouseClick(game.setup().findChild<QPushButton*>(QStringLiteral("cmdPlayComputer")),
                      Qt::LeftButton);
}

// One step of the local player's turn: rolls, moves to the first target and skips the word,
// each when it is due.
inline void playLocalTurn(GameSession& s) {
    if (s.localTurn().phase() == TurnPhase::ReadyToRoll) s.localTurn().rollDice();
    if (s.localTurn().canMove()) s.localTurn().moveTo(s.localTurn().moveTargets().front());
    if (s.localTurn().phase() == TurnPhase::WordPhase && !s.model().flightRunning()) s.localTurn().skip();
}

}  // namespace computertable
