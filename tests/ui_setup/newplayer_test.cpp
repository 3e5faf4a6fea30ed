// What a new player meets in the setup dialog and around it, through the real windows: the
// roster kept however the program ends, Ctrl+Q from the dialog, Game > New Game, the way to
// put the counter on the board, the board's focus ring, the dialog over its main window,
// captions for the computer players' choices and "Play to", long names cut with "…", and the
// lobby's discs on the dialog's own ground. Run at scale 1 and 2.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTableWidget>
#include <QtTest>

#include "fonts.h"
#include "gamecopy.h"
#include "keyboardplay.h"
#include "layout.h"
#include "mainwindow.h"
#include "screenfit.h"
#include "setupdialog.h"
#include "standingswindow.h"
#include "table/tablecopy.h"
#include "windowcontrols.h"
#include "windowdriver.h"

using tabletest::Copy;
using windowdriver::waitUntil;

namespace {

// Too wide for the lobby label and for the board's name row alike, which the cutting test relies
// on: a name that fitted would get no ellipsis and no tooltip.
const QString LongName = QStringLiteral("Bartholomew-Maximilian Featherstonehaugh-Smythe");

// A failed check returns from this helper alone, not from the test that called it, so the tests
// call it through CHECKED. Key events and focus changes need the window active first.
void activate(QWidget* window, QWidget* focus) {
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QApplication::setActiveWindow(window);
    focus->setFocus();
    QCOMPARE(QApplication::focusWidget(), focus);
}

// Opened without QIODevice::Text, so the \r\n line ends reach the checks unchanged. A file that
// cannot be opened gives an empty array, which then fails the caller's contains() checks.
QByteArray settingsOf(Copy& c) {
    QFile f(c.game->context().settingsPath());
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Travels through the data table as an int, which needs no meta-type registration, and is cast
// back in the test's switch.
enum class Ending { FileExit, CtrlQInMain, CtrlQInSetup, StandingsExit };

}  // namespace

class NewPlayerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { fonts::installSubstitutes(); }

    void theRosterIsKeptHoweverTheProgramEnds_data() {
        QTest::addColumn<int>("ending");
        QTest::newRow("File > Exit") << int(Ending::FileExit);
        QTest::newRow("Ctrl+Q in the main window") << int(Ending::CtrlQInMain);
        QTest::newRow("Ctrl+Q in the setup dialog") << int(Ending::CtrlQInSetup);
        QTest::newRow("the standings' Exit") << int(Ending::StandingsExit);
    }
    // Zed goes into the roster with Return while Ann is merely left in the name box. The two must
    // end up in different places in the settings: Zed as player1, Ann as LastPlayer.
    void theRosterIsKeptHoweverTheProgramEnds() {
        QFETCH(int, ending);
        Copy c;
        QVERIFY(c.loaded);
        auto* name = c.setupControl<QLineEdit>("txtPlayerName");
        name->setText(QStringLiteral("Zed"));
        QTest::keyClick(name, Qt::Key_Return);  // into the roster
        name->setText(QStringLiteral("Ann"));   // the name last shown
        QSignalSpy ended(c.game.get(), &GameCopy::programEnded);
        switch (Ending(ending)) {
            case Ending::FileExit:
                controls(c.main()).exitAction()->trigger();
                break;
            case Ending::CtrlQInMain:
                // A shortcut is matched against the active window, so the main window must be
                // active and its board focused before Ctrl+Q is sent.
                CHECKED(activate(&c.main(), c.main().keyboard().board()));
                QTest::keyClick(c.main().keyboard().board(), Qt::Key_Q, Qt::ControlModifier);
                break;
            case Ending::CtrlQInSetup:
                CHECKED(activate(&c.game->setup(), name));
                QTest::keyClick(name, Qt::Key_Q, Qt::ControlModifier);
                break;
            case Ending::StandingsExit:
                // No rows are needed, as the test does nothing with the table but press its Exit
                // button.
                c.main().standings().showStandings({}, 1, true);
                QTest::mouseClick(c.main().standings().exitButton(), Qt::LeftButton);
                break;
        }
        // Exactly one signal: an ending that reported itself twice fails here just as one that
        // reported nothing.
        QCOMPARE(ended.size(), 1);
        const QByteArray kept = settingsOf(c);
        // NumOf=1 directly followed by Zed also proves that Ann, never confirmed with Return, was
        // not added to the roster.
        QVERIFY2(kept.contains("NumOf=1\r\nplayer1=Zed\r\n"), kept.constData());
        QVERIFY2(kept.contains("LastPlayer=Ann\r\n"), kept.constData());
    }

    void gameNewGameAlsoAfterTheStandingsWereClosedWithTheirCloseBox() {
        Copy c;
        QVERIFY(c.loaded);
        QVERIFY(controls(c.main()).newGameAction());
        QVERIFY(!controls(c.main()).newGameAction()->isEnabled());  // no game has ended yet
        // A goal of one round lets the single turn played below finish the game and bring up the
        // standings.
        c.game->setup().computerPanel().showPlayTo(PlayTo{PlayTo::Goal::Rounds, 1});
        CHECKED(c.startAsAnn());
        CHECKED(c.playTurnAndSkip());
        StandingsWindow& table = c.main().standings();
        QVERIFY(waitUntil([&] { return table.isVisible(); }));
        table.close();  // its close box
        QVERIFY(controls(c.main()).newGameAction()->isEnabled());
        QSignalSpy shown(c.game.get(), &GameCopy::newGameShown);
        controls(c.main()).newGameAction()->trigger();
        // wait() counts only signals that arrive while it runs. newGameShown therefore has to come
        // from the event loop after trigger() has returned; one sent inside trigger() would be
        // recorded by the spy and still time out here.
        QVERIFY(shown.wait(5000));
        QVERIFY(c.game->setup().isVisible());
        QCOMPARE(c.game->setup().rosterPanel().name(), QStringLiteral("Ann"));
    }

    void aDieClickedOffTheBoardSaysHowToPutTheCounterOn() {
        Copy c;
        QVERIFY(c.loaded);
        GameModel& m = c.model();
        // Offering the dice straight on the model, without starting a game, gives the state wanted
        // here: a die that can be clicked and a counter still off the board.
        m.offerDice();  // dice offered, counter not yet on the board
        QTest::mouseClick(controls(c.main()).die(0), Qt::LeftButton);
        QCOMPARE(c.boxes.size(), 1);
        QVERIFY2(c.boxes[0].startsWith(QLatin1String("Put your counter on the board! ")),
                 qPrintable(c.boxes[0]));
        for (const char* how : {"Drag", "arrow keys", "Enter"})
            QVERIFY2(c.boxes[0].contains(QLatin1String(how)), how);
    }

    void theBoardShowsItsFocusRing() {
        Copy c;
        QVERIFY(c.loaded);
        QWidget* ring = c.main().keyboard().focusRing();
        QVERIFY(ring);
        // Focus starts in the chat entry so that the ring is first seen hidden, and the later
        // change can be put down to the board gaining focus.
        CHECKED(activate(&c.main(), controls(c.main()).chatEntry()));
        QVERIFY(!ring->isVisible());
        c.main().keyboard().board()->setFocus(Qt::TabFocusReason);
        QVERIFY(ring->isVisible());
        // Round the whole board.
        QVERIFY(ring->geometry().contains(controls(c.main()).square(0)->geometry()));
        // geometry() is relative to a widget's parent, so this comparison means something only
        // while the ring and the squares are placed in the same coordinates.
        QVERIFY(ring->geometry().contains(controls(c.main()).square(40)->geometry()));
        controls(c.main()).chatEntry()->setFocus(Qt::TabFocusReason);
        QVERIFY(!ring->isVisible());
    }

    void theSetupDialogOpensOverTheMiddleOfItsMainWindow() {
        // Fitted before the copy is built, so that its windows are created at this scale.
        screenfit::fitWindows(QGuiApplication::primaryScreen(), 0);  // both fit the screen
        Copy c;
        QVERIFY(c.loaded);
        const QPoint setup = c.game->setup().frameGeometry().center();
        const QPoint main = c.main().frameGeometry().center();
        // Both centres are already held as plain points, so the fit is put back before the
        // comparison. A failing QVERIFY2 returns at once and would otherwise leave the changed fit
        // to the tests that follow.
        layout::setFit(layout::Fit{});
        // The distance is the sum of both offsets: 2 across and 2 down passes, 3 across and 2 down
        // does not.
        QVERIFY2((setup - main).manhattanLength() <= 4,
                 qPrintable(QStringLiteral("%1,%2 over %3,%4")
                                .arg(setup.x())
                                .arg(setup.y())
                                .arg(main.x())
                                .arg(main.y())));
    }

    // Captions are found through their buddy, so a label that merely stands beside a box without
    // being tied to it does not count.
    void choicesHaveCaptionsAndShowTheirWholeText() {
        Copy c;
        QVERIFY(c.loaded);
        SetupDialog& d = c.game->setup();
        for (const char* name :
             {"cboOpponents", "cboComputerLevel", "cboComputerPace", "cboPlayTo", "cboSeatLevel"}) {
            auto* box = c.setupControl<QComboBox>(name);
            QLabel* caption = nullptr;
            for (QLabel* l : d.findChildren<QLabel*>())
                if (l->buddy() == box) caption = l;
            QVERIFY2(caption && !caption->text().isEmpty(), name);
            QCOMPARE(caption->isVisibleTo(&d), box->isVisibleTo(&d));  // shown with its box
            // The caption must end left of its box. The strip it is tested against is as wide as
            // the dialog and as high as the box, so that second test turns on vertical overlap.
            QVERIFY2(caption->geometry().right() < box->geometry().left() &&
                         caption->geometry().intersects(QRect(0, box->y(), d.width(), box->height())),
                     name);
            // The & marks the shortcut letter and is not drawn, so it is removed before the width
            // is measured.
            QVERIFY2(QFontMetrics(caption->font()).horizontalAdvance(caption->text().remove('&')) <=
                         caption->contentsRect().width(),
                     qPrintable(caption->text()));
            // Every item reads whole in the closed box ("Normal", never "Norma").
            QStyleOptionComboBox option;
            option.initFrom(box);
            // The style's edit field leaves out the frame and the arrow, so the items are measured
            // against the room the text really has, not the width of the whole box.
            const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                             QStyle::SC_ComboBoxEditField, box);
            for (int i = 0; i < box->count(); ++i)
                QVERIFY2(box->fontMetrics().horizontalAdvance(box->itemText(i)) <= field.width(),
                         qPrintable(box->itemText(i)));
        }
    }

    void longNamesAreCutWithAnEllipsisAndShownWholeAsTooltip() {
        Copy c;
        QVERIFY(c.loaded);
        GameSession& s = c.game->session();
        s.lobby().setName(1, LongName);
        s.lobby().setLobbyCounter(1, 2);
        c.game->setup().showLobby();
        auto* lobbyName = c.setupControl<QLabel>("lblPlayerName_1");
        QVERIFY2(lobbyName->text().endsWith(QChar(0x2026)), qPrintable(lobbyName->text()));
        // chopped(1) drops the ellipsis, and what is left must be the untouched start of the name:
        // "Barth…" would be compared as "Barth".
        QVERIFY(LongName.startsWith(lobbyName->text().chopped(1)));
        QCOMPARE(lobbyName->toolTip(), LongName);
        QVERIFY(lobbyName->fontMetrics().horizontalAdvance(lobbyName->text()) <=
                lobbyName->width());

        c.main().model().setRow(2, LongName, 3);
        QLabel* row = controls(c.main()).rowName(2);
        QVERIFY2(row->text().endsWith(QChar(0x2026)), qPrintable(row->text()));
        QCOMPARE(row->toolTip(), LongName);
        // Bold text usually runs wider than regular, so the cut text is measured in bold;
        // otherwise it could fit now and overflow once the turn comes round.
        QFont bold = row->font();
        bold.setBold(true);  // as while the player has the turn
        QVERIFY(QFontMetrics(bold).horizontalAdvance(row->text()) <= row->contentsRect().width());
        // A short name in the same row must also clear the tooltip, or the long name would linger
        // from the row's earlier use.
        c.main().model().setRow(2, QStringLiteral("Bob"), 3);
        QCOMPARE(row->text(), QStringLiteral("Bob"));
        QCOMPARE(row->toolTip(), QString());

        SeatScore score;
        score.name = LongName;
        StandingsWindow& table = c.main().standings();
        // The table leaves the cutting to its view through the elide mode, so the test checks that
        // mode and the tooltip, not an ellipsis in the item's text.
        table.showStandings({StandingsRow{1, score, QStringLiteral("0")}}, 1, false);
        QCOMPARE(table.table()->item(0, 1)->toolTip(), LongName);
        QCOMPARE(table.table()->textElideMode(), Qt::ElideRight);
    }

    void lobbyDiscsSitOnTheDialogsOwnGround() {
        QStyle* before = QApplication::style();
        const QPalette light = QApplication::palette();
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(53, 53, 53));
        dark.setColor(QPalette::WindowText, QColor(220, 220, 220));
        dark.setColor(QPalette::Base, QColor(35, 35, 35));
        dark.setColor(QPalette::Text, QColor(220, 220, 220));
        dark.setColor(QPalette::Button, QColor(53, 53, 53));
        dark.setColor(QPalette::ButtonText, QColor(220, 220, 220));
        QApplication::setPalette(dark);
        {
            // The copy lives in its own block so that its windows are gone before the light
            // palette returns.
            Copy c;
            QVERIFY(c.loaded);
            c.game->session().lobby().setName(1, QStringLiteral("Bob"));
            c.game->setup().showLobby();
            QWidget* disc = c.setupControl("imgPlayerCounter_1");
            const QImage seen = disc->grab().toImage();
            // A pixel near the corner lies outside the round disc and shows the ground behind it.
            // The dark window colour has lightness 53, well under the limit of 128, while a white
            // or light grey ground would exceed it.
            const QColor corner = seen.pixelColor(1, 1);
            QVERIFY2(corner.lightness() < 128, qPrintable(corner.name()));
        }
        QApplication::setPalette(light);
        Q_UNUSED(before);
    }
};

// Supplies main() with a QApplication. The moc file is included after it because the Q_OBJECT
// class is defined in this source file, not in a header.
QTEST_MAIN(NewPlayerTest)
#include "newplayer_test.moc"
