/*
 * Drives the setup dialog through its real controls, found by object name, and checks what each
 * action leaves behind in the widgets, the shared context, the lobby, the signals and the settings
 * file. Each test builds its own pair of windows over a temporary folder, so no roster or role
 * carries over. Settings go in as raw bytes before the windows exist, load() shows them, and
 * closing the dialog writes them back. Tests of layout and initial state skip load() and look at
 * the dialog as constructed. Clicks on the host and join buttons are followed up to the signals
 * they send, with little networking behind them.
 */
#include "setupdialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QHostInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "fonts.h"
#include "layout.h"
#include "mainwindow.h"
#include "netlink.h"
#include "setup/inifile.h"
#include "windowdriver.h"

namespace {

using windowdriver::clickOption;

// One game's two windows over a scratch program folder.
struct Game {
    // A null array, the default, writes no settings file at all, as on a first run. An empty but
    // non-null array would write an empty file, which is why isNull() is asked and not isEmpty().
    explicit Game(const QByteArray& settings = QByteArray()) {
        context.programDir = dir.path();
        windowdriver::writeFile(context.dictionaryPath(), "apple\r\nbanana\r\ncherry\r\n");
        if (!settings.isNull()) windowdriver::writeFile(context.settingsPath(), settings);
        // The dialog is built on a reference to the main window, so the main window has to come
        // first. Both files are on disk by now for whatever reads them.
        main = std::make_unique<MainWindow>(context);
        dialog = std::make_unique<SetupDialog>(context, *main);
    }
    template <typename W = QWidget>
    W* find(const char* name) const {
        // The lookup matches type as well as name, so asking for a QLabel under a button's name
        // gives null. The warning names the control before a caller stumbles over that null.
        W* w = dialog->findChild<W*>(QString::fromLatin1(name));
        if (!w) qWarning("no control named %s", name);
        return w;
    }

    // Members are destroyed in reverse order: the dialog goes before the main window it refers to,
    // both go before the context, and the folder is removed last.
    QTemporaryDir dir;
    GameContext context;
    std::unique_ptr<MainWindow> main;
    std::unique_ptr<SetupDialog> dialog;
};

// Controls without a caption give an empty string: the list falls through to the end, and a label
// that holds a picture has no text. The layout table expects "" for them.
QString captionOf(QWidget* w) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    // An empty box shows its greyed hint.
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text().isEmpty() ? e->placeholderText() : e->text();
    return QString();
}

}  // namespace

// QtTest runs the private slots as tests, and a slot ending in _data fills the table for the test
// of the same name. initTestCase runs once ahead of them, so the fonts are in place before the
// first window is built.
class SetupDialogTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { fonts::installSubstitutes(); }

    // The expected size follows from the frames. The left column ends at 120 + 5055 = 5175 units,
    // and a margin of 120 makes 5295. The lobby frame ends at 7320 + 2295 = 9615, and the same
    // margin makes 9735.
    void windowIsFixedAndCaptioned() {
        Game g;
        SetupDialog& d = *g.dialog;
        QCOMPARE(d.windowTitle(), QStringLiteral("Game Setup"));
        QVERIFY(d.isWindow());
        // Tall enough from the start for the whole lobby frame and its Start Game button.
        // As designed, with the computer players' frame to the right.
        QCOMPARE(d.size(), QSize(layout::px(5295 + 2880 + 120), layout::px(7320 + 2295 + 120)));
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(d.minimumSize(), d.maximumSize());
        QCOMPARE(d.pos(), QPoint(layout::px(8745), layout::px(810)));
        QVERIFY(!(d.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(d.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(d.windowFlags() & Qt::WindowCloseButtonHint);
    }

    // Places are in layout units relative to the control's parent, so Label3 at 480,240 is
    // measured from the corner of Frame5, not from the dialog's.
    void controlsSitAtTheirLayoutPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("units");
        QTest::addColumn<QString>("caption");
        // Uses the control's name as the row's tag too, so a failure report says which control is
        // misplaced.
        auto row = [](const char* name, int l, int t, int w, int h, const char* caption) {
            QTest::newRow(name) << QString::fromLatin1(name) << QRect(l, t, w, h)
                                << QString::fromLatin1(caption);
        };
        row("Frame5", 120, 120, 5055, 2655, "Select your name and colour");
        row("Label3", 480, 240, 4335, 255, "Enter your name here or select one from the list.");
        row("imgMyCounter", 120, 480, 255, 255, "");
        row("txtPlayerName", 480, 480, 4335, 285, "Enter your name here...");
        row("lstPlayers", 480, 840, 4335, 1620, "");
        row("cmdSinglePlayer", 120, 2880, 2415, 735, "Single Player Game");
        row("cmdMultiPlayer", 2760, 2880, 2415, 735, "Multiplayer Game");
        row("Frame1", 120, 3840, 5055, 1335, "Select Client or Host");
        row("Label2", 120, 240, 4815, 255,
            "Select whether you are a joining player or hosting a game.");
        row("optClient", 120, 600, 4815, 255, "Joining Player");
        row("optHost", 120, 960, 4815, 255, "Game Host");
        // This frame and fraHostPlayer below overlap, spanning 5400 to 7095 and 5520 to 6855
        // units. That works because the chosen mode shows one and hides the other.
        row("fraJoiningPlayer", 120, 5400, 5055, 1695, "Joining a hosted game");
        row("Label1", 120, 240, 4815, 495, "Enter the name or IP Address of the host computer.");
        row("txtServer", 120, 720, 4815, 285, "Enter Computer Name or IP Address of game host...");
        row("cmdClient", 120, 1200, 4815, 375, "Click to join a hosted game");
        row("fraHostPlayer", 120, 5520, 5055, 1335, "Game Host Setup");
        row("cmdServer", 120, 360, 3180, 375, "Click to host a game");  // the Port box beside it
        row("lblLocalIP", 120, 840, 4815, 465, "");  // two lines at any scale
        row("Frame4", 120, 7320, 5055, 2295, "Step 3 - Host starts game when all players ready");
        for (int i = 0; i < 4; ++i) {
            // Lobby rows stand 360 units apart: 240, 600, 960 and 1320. The last one ends at 1320
            // + 255 = 1575, clear of the Start Game button at 1800.
            const int top = 240 + 360 * i;
            const QByteArray n = QByteArray::number(i);
            row(QByteArray("imgPlayerCounter_" + n).constData(), 120, top, 255, 255, "");
            // The temporary byte array lives until the end of the statement, so the pointer stays
            // valid for the whole call to row().
            row(QByteArray("lblPlayerName_" + n).constData(), 480, top, 2535, 255, "");  // blank
            row(QByteArray("chkPlayerReady_" + n).constData(), 3720, top, 1215, 255, "Ready");
        }
        row("cmdStart", 120, 1800, 4815, 375, "Start Game");
    }

    void controlsSitAtTheirLayoutPlaces() {
        QFETCH(QString, name);
        QFETCH(QRect, units);
        QFETCH(QString, caption);
        // The dialog is deliberately not loaded, so lblLocalIP is still blank here; its address
        // text comes with load().
        Game g;
        QWidget* w = g.dialog->findChild<QWidget*>(name);
        QVERIFY2(w, qPrintable(name));
        // The expected place goes through the layout's own conversion, so the test holds at
        // whatever scale it is run.
        QCOMPARE(w->geometry(), layout::rect(units.x(), units.y(), units.width(), units.height()));
        QCOMPARE(captionOf(w), caption);
    }

    // The dialog is never shown here, so isVisible() would be false for every control.
    // isVisibleTo() asks whether a control would show once its dialog does.
    void initialStateOfTheControls() {
        Game g;
        SetupDialog& d = *g.dialog;
        QVERIFY(g.find("fraJoiningPlayer")->isVisibleTo(&d));
        QVERIFY(!g.find("fraHostPlayer")->isVisibleTo(&d));
        QVERIFY(g.find<QRadioButton>("optClient")->isChecked());
        QVERIFY(!g.find<QRadioButton>("optHost")->isChecked());
        QVERIFY(!d.lobbyPanel().startButtonEnabled());
        QVERIFY(d.modePanel().joinButtonEnabled());
        QCOMPARE(g.find("cmdSinglePlayer")->font().pointSizeF(), 9.75);
        QCOMPARE(g.find("cmdMultiPlayer")->font().pointSizeF(), 9.75);
        for (int i = 0; i < 4; ++i) {
            QVERIFY(!g.find<QCheckBox>(qPrintable("chkPlayerReady_" + QString::number(i)))
                         ->isChecked());
        }
        // The player's own counter is already drawn by the constructor, before any load().
        QVERIFY(!g.find<QLabel>("imgMyCounter")->pixmap().isNull());
        // The whole lobby frame, Start Game with it, shows from the start.
        QVERIFY(g.find("Frame4")->geometry().bottom() < d.height());
    }

    void loadShowsBothWindowsAndTheLocalAddress() {
        Game g;
        QVERIFY(g.dialog->load());
        QVERIFY(g.dialog->isVisible());
        QVERIFY(g.main->isVisible());
        // 255 is the chat colour that goes with the starting counter; the colour cycling test
        // comes back to the same value after six clicks.
        QCOMPARE(g.context.myChatColour, ColourValue(255));
        const QString ip = g.find<QLabel>("lblLocalIP")->text();
        QVERIFY2(ip.startsWith(QStringLiteral("The IP Address of this host computer is ")),
                 qPrintable(ip));
        QVERIFY(ip.endsWith(QStringLiteral("\r\nComputer Name is ") + QHostInfo::localHostName()));
        // The prompt is a placeholder and not text, so an untouched box reads as empty and cannot
        // be mistaken for a name.
        QCOMPARE(g.find<QLineEdit>("txtPlayerName")->text(), QString());
        QCOMPARE(g.find<QLineEdit>("txtPlayerName")->placeholderText(),
                 QStringLiteral("Enter your name here..."));
    }

    // Six clicks go once round the colours. The first gives 6, the next five give 1 to 5, and the
    // picture then equals the one at the start. Counter colour and chat colour have to move
    // together at every step.
    void counterClicksCycleTheColour() {
        Game g;
        QVERIFY(g.dialog->load());
        QWidget* counter = g.find("imgMyCounter");
        const QImage before = g.find<QLabel>("imgMyCounter")->pixmap().toImage();
        QTest::mouseClick(counter, Qt::LeftButton);
        // QCOMPARE wants the same type on both sides, hence the explicit qint16 and ColourValue.
        QCOMPARE(g.context.myCounterColour, qint16(6));
        QCOMPARE(g.context.myChatColour, ColourValue(65535));
        // The player's own lobby slot, number 0, follows the click without any call to
        // showLobby().
        QCOMPARE(g.dialog->lobby().slot(0).colour, qint16(6));
        QVERIFY(g.find<QLabel>("imgMyCounter")->pixmap().toImage() != before);
        const qint16 next[] = {1, 2, 3, 4, 5};
        const ColourValue chat[] = {0, 16711680, 34438, 48896, 255};
        for (int k = 0; k < 5; ++k) {
            QTest::mouseClick(counter, Qt::LeftButton);
            QCOMPARE(g.context.myCounterColour, next[k]);
            QCOMPARE(g.context.myChatColour, chat[k]);
        }
        QCOMPARE(g.find<QLabel>("imgMyCounter")->pixmap().toImage(), before);
        // Choosing a colour must not commit the player to a network role.
        QCOMPARE(g.context.networkRole, NetworkRole::SinglePlayer);
    }

    void singlePlayerGameHidesTheDialogWithoutSaving() {
        Game g;
        QVERIFY(g.dialog->load());
        g.find<QLineEdit>("txtPlayerName")->setText(QStringLiteral("Ann"));
        QTest::mouseClick(g.find("cmdSinglePlayer"), Qt::LeftButton);
        QVERIFY(!g.dialog->isVisible());
        QCOMPARE(g.context.myPlayerName, QStringLiteral("Ann"));
        // Starting a game hides the dialog without closing it, and it is closing that writes the
        // roster, so no settings file exists yet.
        QVERIFY(!QFile::exists(g.context.settingsPath()));
    }

    void rosterNamesAreShownAsPlainText() {
        // Both names would turn into formatting or an image if a control took them for rich text.
        // They come in from the settings file, the same way as any stored name.
        Game g(
            "[Players]\r\nNumOf=2\r\nplayer1=<b>x</b>\r\nplayer2=<img src=x>\r\n"
            "[General]\r\nLastPlayer=<img src=x>\r\n");
        QVERIFY(g.dialog->load());
        auto* list = g.find<QListWidget>("lstPlayers");
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(0)->text(), QStringLiteral("<b>x</b>"));
        QCOMPARE(list->item(1)->text(), QStringLiteral("<img src=x>"));
        // LastPlayer names the second entry, so load() selects row 1.
        QCOMPARE(list->currentRow(), 1);

        g.find<QLineEdit>("txtPlayerName")->setText(QStringLiteral("<b>x</b>"));
        // Hosting copies the name from the box into slot 0, which brings the markup as far as a
        // lobby label.
        QTest::mouseClick(g.find("cmdServer"), Qt::LeftButton);
        auto* name = g.find<QLabel>("lblPlayerName_0");
        QCOMPARE(name->text(), QStringLiteral("<b>x</b>"));
        for (QLabel* label : g.dialog->findChildren<QLabel*>()) {
            // Labels whose names start with "img" carry pictures, so their text format is left out
            // of the check.
            if (!label->objectName().startsWith(QLatin1String("img")))
                QCOMPARE(label->textFormat(), Qt::PlainText);
        }
    }

    void nameBoxAndRosterWorkTogether() {
        Game g("[Players]\r\nNumOf=3\r\nplayer1=Ben\r\nplayer2=bee\r\nplayer3=Ace\r\n");
        QVERIFY(g.dialog->load());
        auto* list = g.find<QListWidget>("lstPlayers");
        auto* box = g.find<QLineEdit>("txtPlayerName");
        // The roster is sorted without regard to case: Ace, bee, Ben. Plain character order would
        // put Ben before bee, because capitals come first.
        QCOMPARE(list->item(0)->text(), QStringLiteral("Ace"));
        QCOMPARE(list->item(1)->text(), QStringLiteral("bee"));
        QCOMPARE(list->item(2)->text(), QStringLiteral("Ben"));
        QCOMPARE(list->currentRow(), -1);

        box->clear();
        QTest::keyClicks(box, QStringLiteral("Be"));
        // Typing "Be" picks Ben at row 2, although bee at row 1 stands earlier and would match if
        // case were ignored.
        QCOMPARE(list->currentRow(), 2);
        box->clear();
        // An emptied box falls back to the first row, unlike the state just after load(), where
        // nothing is selected.
        QCOMPARE(list->currentRow(), 0);

        QTest::keyClicks(box, QStringLiteral("Al"));
        // Return leaves the name in the box, so the second press adds it again. Duplicates are
        // kept: three names become five, in the order Ace, Al, Al, bee, Ben.
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(list->count(), 5);
        QCOMPARE(list->item(1)->text(), QStringLiteral("Al"));
        QCOMPARE(list->item(2)->text(), QStringLiteral("Al"));
        QCOMPARE(list->currentRow(), 0);
        // The roster's own index has to agree with the row the list widget shows.
        QCOMPARE(g.dialog->rosterPanel().roster().selectedIndex(), 0);

        list->setCurrentRow(3);
        // The item's rectangle is in viewport coordinates, which is why the clicks go to the
        // viewport and not to the list. With both Als in, bee has moved from row 1 to row 3.
        const QRect bee = list->visualItemRect(list->item(3));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, bee.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, bee.center());
        QCOMPARE(box->text(), QStringLiteral("bee"));
    }

    void closeBoxSavesTheRosterAndEndsTheGame() {
        // NumOf=1 bounds the reading, so player2=Old is ignored and must not reappear in the saved
        // file.
        Game g("[Players]\r\nNumOf=1\r\nplayer1=Cat\r\nplayer2=Old\r\n");
        QVERIFY(g.dialog->load());
        QSignalSpy ended(g.main.get(), &MainWindow::programEnded);
        auto* box = g.find<QLineEdit>("txtPlayerName");
        box->setText(QStringLiteral("Ace"));
        QTest::keyClick(box, Qt::Key_Return);
        box->setText(QStringLiteral("bee"));
        // Both names are entered with Return and so join the roster; bee is also the text left in
        // the box, which makes it LastPlayer.
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(g.dialog->close());
        QCOMPARE(ended.count(), 1);
        QCOMPARE(g.context.myPlayerName, QStringLiteral("bee"));
        QFile f(g.context.settingsPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The whole file is compared byte for byte, so the sorted order, the new count of 3, the
        // section order and the \r\n line ends are all fixed by this check.
        QCOMPARE(f.readAll(),
                 QByteArray("[Players]\r\nNumOf=3\r\nplayer1=Ace\r\nplayer2=bee\r\nplayer3=Cat\r\n"
                            "[General]\r\nLastPlayer=bee\r\n"));
    }

    void modeOptionsSwitchFramesAndStartGame() {
        Game g;
        QVERIFY(g.dialog->load());
        SetupDialog& d = *g.dialog;
        // Counts the switch back to Joining Player. The option is already checked when the dialog
        // is built, so nothing is sent until the player has chosen Game Host and returned.
        QSignalSpy stopListening(&d, &SetupDialog::joinModeSelected);
        clickOption(g.find("optHost"));
        QVERIFY(g.find("fraHostPlayer")->isVisible());
        QVERIFY(!g.find("fraJoiningPlayer")->isVisible());
        QVERIFY(!d.lobbyPanel().startButtonEnabled());  // nobody to play with yet

        g.find<QLineEdit>("txtPlayerName")->setText(QStringLiteral("Hal"));
        QTest::mouseClick(g.find("cmdServer"), Qt::LeftButton);
        // Once hosting is asked for, the button is greyed against a second request. Going back to
        // Joining Player below enables it again.
        QVERIFY(!g.find("cmdServer")->isEnabled());
        clickOption(g.find("optClient"));
        QVERIFY(!g.find("fraHostPlayer")->isVisible());
        QVERIFY(g.find("fraJoiningPlayer")->isVisible());
        QVERIFY(!d.lobbyPanel().startButtonEnabled());
        QVERIFY(g.find("cmdServer")->isEnabled());
        QCOMPARE(stopListening.count(), 1);

        // Start Game disabled by the network layer comes back while the host has company.
        clickOption(g.find("optHost"));
        // A name in slot 1 gives the host company, so the button can now stay disabled only
        // because the host is not listening.
        d.lobby().setName(1, QStringLiteral("Ann"));
        d.setStartButtonEnabled(false);
        QVERIFY(!d.lobbyPanel().startButtonEnabled());
        d.setStartButtonEnabled(true);
        QVERIFY(!d.lobbyPanel().startButtonEnabled());  // not listening: Joining Player stopped it
    }

    void multiplayerGameShowsTheWholeLobby() {
        Game g;
        QVERIFY(g.dialog->load());
        SetupDialog& d = *g.dialog;
        QWidget* start = g.find("cmdStart");
        // The button sits inside a frame, so its lower edge is mapped into the dialog's
        // coordinates before it is compared with the dialog's height.
        QVERIFY(start->mapTo(&d, QPoint(0, start->height())).y() <= d.height());
        QTest::mouseClick(g.find("cmdMultiPlayer"), Qt::LeftButton);
        QVERIFY(start->mapTo(&d, QPoint(0, start->height())).y() <= d.height());
        QVERIFY(g.find("Frame4")->geometry().bottom() < d.height());
        // The frame height includes the title bar, which differs between desktops. The second half
        // therefore accepts a taller frame as long as the inside has exactly the designed 9735
        // units.
        QVERIFY(d.frameGeometry().height() <= layout::px(10215) ||
                d.height() == layout::px(7320 + 2295 + 120));
        QCOMPARE(d.width(), layout::px(SetupDialog::ClientWidth));
        QVERIFY(g.find("cmdSinglePlayer")->isEnabled());
        QVERIFY(g.find("cmdMultiPlayer")->isEnabled());
    }

    void roleButtonsRunTheirLocalSteps() {
        Game g;
        QVERIFY(g.dialog->load());
        SetupDialog& d = *g.dialog;
        QSignalSpy host(&d, &SetupDialog::hostRequested);
        QSignalSpy join(&d, &SetupDialog::joinRequested);
        // The colour is changed before joining so that slot 0 can be seen to take over both the
        // name and the colour, not just a default.
        QTest::mouseClick(g.find("imgMyCounter"), Qt::LeftButton);  // colour 6
        g.find<QLineEdit>("txtPlayerName")->setText(QStringLiteral("Hal"));
        g.find<QLineEdit>("txtServer")->setText(QStringLiteral("127.0.0.1"));  // not the hint

        QTest::mouseClick(g.find("cmdClient"), Qt::LeftButton);
        QCOMPARE(g.context.networkRole, NetworkRole::Joining);
        QCOMPARE(g.context.myPlayerName, QStringLiteral("Hal"));
        QCOMPARE(join.count(), 1);
        QCOMPARE(host.count(), 0);
        // Joining greys the two game buttons but leaves the join button alone; that one changes
        // through setJoinButtonEnabled(), as tried below.
        QVERIFY(d.modePanel().joinButtonEnabled());
        QVERIFY(!g.find("cmdSinglePlayer")->isEnabled());
        QVERIFY(!g.find("cmdMultiPlayer")->isEnabled());
        QCOMPARE(d.lobby().slot(0).name, QStringLiteral("Hal"));
        QCOMPARE(d.lobby().slot(0).colour, qint16(6));
        QCOMPARE(g.find<QLabel>("lblPlayerName_0")->text(), QStringLiteral("Hal"));
        QCOMPARE(d.modePanel().hostBoxText(), QStringLiteral("127.0.0.1"));
        d.modePanel().setJoinButtonEnabled(false);
        QVERIFY(!d.modePanel().joinButtonEnabled());

        // Hosting after a join request must replace the role, not be refused because of the
        // earlier choice.
        clickOption(g.find("optHost"));
        QTest::mouseClick(g.find("cmdServer"), Qt::LeftButton);
        QCOMPARE(g.context.networkRole, NetworkRole::Host);
        QCOMPARE(host.count(), 1);
    }

    // With an empty name box, joining and hosting are both refused before anything changes: a
    // message appears, no request is sent, the role stays SinglePlayer and the buttons stay
    // usable.
    void nameBoxDefaultIsNotAName() {
        Game g;
        QVERIFY(g.dialog->load());
        QStringList boxes;
        // The handler collects the message texts in a list, where the test can count and read
        // them.
        g.main->setMessageBoxHandler([&](const QString& text) { boxes << text; });
        QSignalSpy host(g.dialog.get(), &SetupDialog::hostRequested);
        QSignalSpy join(g.dialog.get(), &SetupDialog::joinRequested);
        auto* name = g.find<QLineEdit>("txtPlayerName");
        QCOMPARE(name->text(), QString());

        QTest::mouseClick(g.find("cmdClient"), Qt::LeftButton);
        clickOption(g.find("optHost"));
        QTest::mouseClick(g.find("cmdServer"), Qt::LeftButton);
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes[0], QStringLiteral("Please type your name first."));
        QCOMPARE(host.count() + join.count(), 0);
        QCOMPARE(g.context.networkRole, NetworkRole::SinglePlayer);
        QVERIFY(g.find("cmdServer")->isEnabled());
        QVERIFY(g.find("cmdSinglePlayer")->isEnabled());
        // Slot 0 still has its initial name, so the refused attempts wrote nothing into the lobby.
        QCOMPARE(g.dialog->lobby().slot(0).name, QStringLiteral("Game Host"));

        name->setText(QStringLiteral("Enter your name here"));  // a name, however odd
        QTest::mouseClick(g.find("cmdServer"), Qt::LeftButton);
        QCOMPARE(host.count(), 1);
        // Still the two earlier messages, so the accepted name brought up no third one.
        QCOMPARE(boxes.size(), 2);
    }

    void lobbyChangesShowInTheDialog() {
        Game g;
        SetupDialog& d = *g.dialog;
        d.lobby().setName(2, QStringLiteral("Zoe"));
        d.lobby().setReady(2, true);
        // Changes made directly on the lobby reach the controls when showLobby() is called, so
        // each batch of changes is followed by it.
        d.showLobby();
        QCOMPARE(g.find<QLabel>("lblPlayerName_2")->text(), QStringLiteral("Zoe"));
        QVERIFY(g.find<QCheckBox>("chkPlayerReady_2")->isChecked());
        QVERIFY(g.find<QLabel>("imgPlayerCounter_1")->pixmap().isNull());  // nobody there
        d.lobby().setName(1, QStringLiteral("Bob"));
        d.showLobby();
        const QImage red = g.find<QLabel>("imgPlayerCounter_1")->pixmap().toImage();
        // Unlike setName(), setLobbyCounter() on the dialog redraws the picture itself;
        // showLobby() is not called before the comparison.
        QVERIFY(d.setLobbyCounter(1, 2));
        QVERIFY(g.find<QLabel>("imgPlayerCounter_1")->pixmap().toImage() != red);
        // The colours run from 1 to 6, so 7 is refused with false and the slot keeps colour 2 from
        // the call before.
        QVERIFY(!d.setLobbyCounter(1, 7));
        QCOMPARE(d.lobby().slot(1).colour, qint16(2));
        // isHidden() reads the control's own hidden state, so it gives a useful answer even though
        // the dialog is not on screen.
        QVERIFY(g.find("chkPlayerReady_3")->isHidden());  // nobody there
        d.lobby().setName(3, QStringLiteral("Cy"));
        d.showLobby();
        // Here the change runs the other way: a click on the check box has to arrive in the lobby
        // slot.
        clickOption(g.find("chkPlayerReady_3"));
        QVERIFY(d.lobby().slot(3).ready);
    }

    void startGameBeforeHostingIsNotOffered() {
        Game g;
        QVERIFY(g.dialog->load());
        SetupDialog& d = *g.dialog;
        QSignalSpy started(&d, &SetupDialog::gameStarted);
        clickOption(g.find("optHost"));
        QVERIFY(!g.find("cmdStart")->isEnabled());
        // Qt gives no mouse clicks to a disabled button, so the dialog stays open and no game
        // starts.
        QTest::mouseClick(g.find("cmdStart"), Qt::LeftButton);
        QVERIFY(d.isVisible());
        QCOMPARE(started.count(), 0);

        QSignalSpy hostSteps(&g.main->session(), &GameSession::hostStartingGame);
        // The role is set by hand and the start method called directly, going round the disabled
        // button, to see that the host's steps run once from there.
        g.context.networkRole = NetworkRole::Host;
        d.startMultiPlayerGame();
        QCOMPARE(hostSteps.count(), 1);
    }

    void startGameRunsOnceWhenClickedAgainDuringItsSends() {
        Game g;
        QVERIFY(g.dialog->load());
        SetupDialog& d = *g.dialog;
        g.find<QLineEdit>("txtPlayerName")->setText(QStringLiteral("Hal"));
        clickOption(g.find("optHost"));
        g.main->net().setPortOverride(0);
        QTest::mouseClick(g.find("cmdServer"), Qt::LeftButton);
        QVERIFY(g.main->session().setup().host());    // what the copy does on hostRequested
        d.lobby().setName(1, QStringLiteral("Ann"));  // someone to play with
        // Now the button does come on: the host is listening and slot 1 is taken. The mode
        // switching test makes the same call without a listening host, and there the button stays
        // off.
        d.setStartButtonEnabled(true);
        QWidget* start = g.find("cmdStart");
        QVERIFY(start->isEnabled());
        // A second click lands while the host's start square is being sent.
        QObject::connect(&g.main->session(), &GameSession::hostStartingGame, &d,
                         [start] { QTest::mouseClick(start, Qt::LeftButton); });
        // The connection above is direct, so its click arrives inside the signal, while the first
        // click is still being handled. If that click started the steps again, this spy would
        // count more than one.
        QSignalSpy hostSteps(&g.main->session(), &GameSession::hostStartingGame);
        QSignalSpy started(&d, &SetupDialog::gameStarted);
        QTest::mouseClick(start, Qt::LeftButton);
        QCOMPARE(hostSteps.count(), 1);
        QCOMPARE(started.count(), 1);
        // The button stays disabled after the start, so a later click cannot begin the game a
        // second time.
        QVERIFY(!start->isEnabled());
    }
};

// Supplies main() with a QApplication, which the widgets need before any of them is created.
QTEST_MAIN(SetupDialogTest)
#include "setupdialog_test.moc"
