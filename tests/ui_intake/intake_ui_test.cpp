// What a player may put into the game, through the real windows over loopback: names only of
// characters the wire carries and at most 32 of them (the name box, the host's "IAm" check,
// the duplicate check on the wire form), the hints as placeholders, chat lines bounded in the
// entry and shown cut when longer ones arrive, and the host removing a player who has stopped
// answering.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include "gamecopy.h"
#include "hostsession.h"
#include "loopback.h"
#include "mainwindow.h"
#include "netlink.h"
#include "rawjoin.h"
#include "removeplayer.h"
#include "seatdriver.h"
#include "setup/chatline.h"
#include "setupdialog.h"
#include "windowcontrols.h"
#include "windowcopy.h"
#include "windowdriver.h"
#include "wire/messages.h"

namespace {

constexpr int kWait = 30000;

// A copy of the game in its own folder, definitions pointed at a closed port.
struct Copy : windowcopy::Copy {
    using windowcopy::Copy::Copy;
    template <typename W = QWidget>
    W* control(const char* name) {
        return setup().findChild<W*>(QString::fromLatin1(name));
    }
};

QString text(const wire::Message& m) { return wire::build(m); }

std::unique_ptr<RawPeer> connectRaw(Copy& host) { return rawjoin::connectRaw(host.session()); }
std::unique_ptr<RawPeer> joinRaw(Copy& host, const QString& name, qint16 colour, int socket) {
    return rawjoin::joinRaw(host.session(), name, colour, socket);
}

// The text of the first "Msg" `peer` received, or empty text.
QString firstChat(const RawPeer& peer) {
    for (const QString& f : peer.allFrames()) {
        const wire::ReceivedMessage m(f);
        if (m.keyword() == QLatin1String("Msg")) return m.field(2).value_or(QString());
    }
    return {};
}

void paste(QLineEdit* box, const QString& what) {
    QApplication::clipboard()->setText(what);
    box->setFocus();
    box->paste();
}

}  // namespace

class IntakeUiTest : public QObject {
    Q_OBJECT

    windowdriver::ClosedPort m_closedPort;  // definition lookups fail at once

private slots:
    void initTestCase() { QVERIFY(m_closedPort.port() != 0); }

    // The hints are greyed placeholders: typing gives just the name, and the empty boxes are
    // no name and no address (also when an older copy kept the hint as the last name).
    void hintsArePlaceholdersAndTheEmptyBoxesAreNothing_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::newRow("no last player") << QByteArray();
        QTest::newRow("the hint kept as the last player")
            << QByteArray("[General]\r\nLastPlayer=Enter your name here...\r\n");
    }
    void hintsArePlaceholdersAndTheEmptyBoxesAreNothing() {
        QFETCH(QByteArray, settings);
        Copy c(m_closedPort, settings);
        QVERIFY(c.loaded);
        auto* name = c.control<QLineEdit>("txtPlayerName");
        auto* server = c.control<QLineEdit>("txtServer");
        QCOMPARE(name->text(), QString());
        QCOMPARE(name->placeholderText(), QStringLiteral("Enter your name here..."));
        QCOMPARE(server->text(), QString());
        QCOMPARE(server->placeholderText(),
                 QStringLiteral("Enter Computer Name or IP Address of game host..."));

        // No name: neither hosting nor joining begins.
        windowdriver::clickOption(c.control("optHost"));
        QTest::mouseClick(c.control("cmdServer"), Qt::LeftButton);
        QCOMPARE(c.boxes, QStringList{QStringLiteral("Please type your name first.")});
        QCOMPARE(c.session().context().networkRole, NetworkRole::SinglePlayer);

        QTest::keyClicks(name, QStringLiteral("Ann"));
        QCOMPARE(name->text(), QStringLiteral("Ann"));

        // No address: the join does not begin either.
        windowdriver::clickOption(c.control("optClient"));
        QTest::mouseClick(c.control("cmdClient"), Qt::LeftButton);
        QCOMPARE(c.boxes.size(), 2);
        QCOMPARE(c.boxes.last(),
                 QStringLiteral("Please type the name or IP address of the host computer first."));
        QCOMPARE(c.session().context().networkRole, NetworkRole::SinglePlayer);
        QVERIFY(c.control("cmdSinglePlayer")->isEnabled());
    }

    // The name box leaves out what the wire cannot carry and what is past 32 characters, and
    // says why.
    void nameBoxTakesOnlyWhatTheWireCarries_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("why");
        QTest::newRow("outside Windows-1252")
            << QStringLiteral("Zo\u00EB \u03A9 \U0001F3B2") << QStringLiteral("Zo\u00EB  ")
            << QStringLiteral("\u03A9\U0001F3B2 cannot be sent");
        QTest::newRow("Windows-1252 beyond Latin-1")
            << QStringLiteral("\u20AC\u0160ir \u2122") << QStringLiteral("\u20AC\u0160ir \u2122")
            << QString();
        QTest::newRow("longer than 32") << QString(40, QLatin1Char('n'))
                                        << QString(32, QLatin1Char('n'))
                                        << QStringLiteral("at most 32 characters");
    }
    void nameBoxTakesOnlyWhatTheWireCarries() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, why);
        Copy c(m_closedPort);
        QVERIFY(c.loaded);
        auto* name = c.control<QLineEdit>("txtPlayerName");
        QToolTip::hideText();
        paste(name, typed);
        QCOMPARE(name->text(), kept);
        QCOMPARE(c.setup().rosterPanel().roster().nameBoxText(), kept);
        if (why.isEmpty()) {
            QVERIFY(!QToolTip::isVisible());
        } else {
            WAIT_VERIFY(QToolTip::isVisible(), kWait);
            QVERIFY2(QToolTip::text().contains(why), qPrintable(QToolTip::text()));
        }
        // Typed key by key, the same.
        name->clear();
        QTest::keyClicks(name, QString(33, QLatin1Char('k')));
        QCOMPARE(name->text(), QString(32, QLatin1Char('k')));
    }

    // A longer "IAm" name is turned away: a red line on the host, and a "Msg" the joining
    // player can read before the connection closes. 32 characters are a name.
    void hostTurnsAwayANameLongerThan32() {
        Copy hal(m_closedPort);
        QVERIFY(hal.loaded);
        QVERIFY(hal.host(QStringLiteral("Hal")));
        HostSession& host = *hal.session().net().hostSession();
        auto longer = connectRaw(hal);
        QVERIFY(longer);
        longer->send(text(wire::IAm{QString(33, QLatin1Char('L')), 3}));
        WAIT_VERIFY(!longer->connected(), kWait);
        QVERIFY2(firstChat(*longer).contains(QLatin1String("a name may have at most 32")),
                 qPrintable(firstChat(*longer)));
        QVERIFY(!longer->receivedKeyword(QStringLiteral("IAm")));
        QVERIFY(hal.hasLineWith(QStringLiteral("has 33 characters, more than the 32"),
                                ErrorColour));
        QVERIFY(!host.isRegistered(1));

        QVERIFY(joinRaw(hal, QString(32, QLatin1Char('W')), 3, 1));
        QCOMPARE(hal.session().lobby().slot(1).name, QString(32, QLatin1Char('W')));
    }

    // Two names that arrive as one at the other copies are one name.
    void duplicateCheckComparesNamesAsTheyGoOnTheWire() {
        Copy hal(m_closedPort);
        QVERIFY(hal.loaded);
        QVERIFY(hal.host(QStringLiteral("Zo\u00EB \u03A9")));  // as a headless seat may
        auto zoe = connectRaw(hal);
        QVERIFY(zoe);
        zoe->send(text(wire::IAm{QStringLiteral("Zo\u00EB ?"), 3}));
        WAIT_VERIFY(!zoe->connected(), kWait);
        QVERIFY(hal.hasLineWith(QStringLiteral("is already in the game"), ErrorColour));
        QVERIFY(!hal.session().net().hostSession()->isRegistered(1));
    }

    // The chat entry takes 1,000 characters; a longer paste is cut and the history says so.
    void chatEntryTakesAtMost1000Characters() {
        Copy c(m_closedPort);
        QVERIFY(c.loaded);
        QLineEdit* entry = controls(c.main()).chatEntry();
        paste(entry, QString(1500, QLatin1Char('c')));
        QCOMPARE(entry->text(), QString(chatline::MaxLength, QLatin1Char('c')));
        QVERIFY(c.hasLine(
            QStringLiteral("Your chat line was cut to 1000 characters, the most a line may have."),
            StatusColour));
        QTest::keyClick(entry, Qt::Key_Return);
        QCOMPARE(entry->text(), QString());
        QVERIFY(c.hasLine(QStringLiteral(": ") + QString(1000, QLatin1Char('c')),
                          c.session().context().myChatColour));
    }

    // A longer received line shows cut with how much was left out; the host passes it on as
    // it came.
    void longReceivedChatShowsCutAndTravelsWhole() {
        Copy hal(m_closedPort);
        QVERIFY(hal.loaded);
        QVERIFY(hal.host(QStringLiteral("Hal")));
        auto ann = joinRaw(hal, QStringLiteral("Ann"), 3, 1);
        QVERIFY(ann);
        auto bob = joinRaw(hal, QStringLiteral("Bob"), 4, 2);
        QVERIFY(bob);

        const QString line(60000, QLatin1Char('w'));
        const QString chat = text(wire::Msg{QStringLiteral("Ann"), line, 255});
        ann->send(chat);
        WAIT_VERIFY(bob->received(chat), kWait);
        QVERIFY(hal.hasLine(QStringLiteral("Ann: ") + QString(1000, QLatin1Char('w')) +
                                QStringLiteral("... (59000 more characters not shown)"),
                            255));
        // A line at the bound shows whole.
        const QString whole = text(wire::Msg{QStringLiteral("Ann"), line.left(1000), 255});
        ann->send(whole);
        WAIT_VERIFY(bob->received(whole), kWait);
        QVERIFY(hal.hasLine(QStringLiteral("Ann: ") + line.left(1000), 255));
    }

    // A player who sends nothing in its turn is noted in the host's history once the stall
    // time is over; Game > Remove Player asks (without holding the game) and vacates the seat,
    // the turn comes back to the host, and the player can come back.
    void stalledPlayerIsNotedAndCanBeRemoved() {
        Copy hal(m_closedPort);
        QVERIFY(hal.loaded);
        hal.session().net().tuning().stallAfter = std::chrono::milliseconds{300};
        QVERIFY(hal.host(QStringLiteral("Hal")));
        HostSession& host = *hal.session().net().hostSession();
        auto ann = joinRaw(hal, QStringLiteral("Ann"), 3, 1);
        QVERIFY(ann);
        QVERIFY(hal.session().startGame());
        GameSession& s = hal.session();
        QVERIFY(spinUntil(
            [&] {
                if (s.localTurn().phase() == TurnPhase::ReadyToRoll) s.localTurn().rollDice();
                if (s.localTurn().canMove()) s.localTurn().moveTo(s.localTurn().moveTargets().front());
                return s.localTurn().phase() == TurnPhase::WordPhase && !s.model().flightRunning();
            },
            kWait));
        QTest::mouseClick(controls(hal.main()).skipButton(), Qt::LeftButton);
        WAIT_VERIFY(ann->received(text(wire::YourTurn{})), kWait);

        const QString stalled = QStringLiteral("Ann has sent nothing for 0.3 seconds in their turn");
        WAIT_VERIFY(hal.hasLineWith(stalled, StatusColour), kWait);

        RemovePlayerMenu& remove = hal.main().removePlayerMenu();
        QCOMPARE(remove.menu()->actions().size(), 1);
        QAction* annAction = remove.menu()->actions().front();
        QCOMPARE(annAction->text(), QStringLiteral("Ann"));
        annAction->trigger();
        QMessageBox* box = remove.confirmation();
        QVERIFY(box);
        WAIT_VERIFY(box->isVisible(), kWait);
        QCOMPARE(box->windowModality(), Qt::WindowModal);
        QVERIFY(ann->connected());  // nothing happens before the answer
        box->button(QMessageBox::Yes)->click();

        WAIT_VERIFY(!ann->connected(), kWait);
        WAIT_VERIFY(s.localTurn().phase() == TurnPhase::ReadyToRoll, kWait);
        QVERIFY(hal.hasLine(QStringLiteral("Ann has left the game!"), StatusColour));
        QCOMPARE(host.vacatedName(1), QStringLiteral("Ann"));
        QVERIFY(!remove.menu()->isEnabled());

        // Ann comes back to her seat by the return path.
        auto back = connectRaw(hal);
        QVERIFY(back);
        back->send(text(wire::IAm{QStringLiteral("Ann"), 3}));
        WAIT_VERIFY(hal.hasLine(QStringLiteral("Ann has come back to your game on socket 1!"),
                                StatusColour),
                    kWait);
    }
};

QTEST_MAIN(IntakeUiTest)
#include "intake_ui_test.moc"
