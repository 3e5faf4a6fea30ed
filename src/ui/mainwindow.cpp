/*
 * Puts the main window together round a GameSession and carries traffic between the two: history
 * lines, message boxes and lookup requests come in as session signals, while the player's actions
 * go out as calls on the session. The public constructors meet in one private constructor, which
 * builds the view first, then the helpers that work on it, and connects the session last. Lines
 * for the history run through addLine(), and each way of closing the window runs through
 * closeGame().
 */
#include "mainwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>

#include "accessnames.h"
#include "definitionlookup.h"
#include "dictionaryview.h"
#include "hintdisplay.h"
#include "hintgiver.h"
#include "historyview.h"
#include "keyboardplay.h"
#include "layout.h"
#include "mainmenus.h"
#include "resultwindows.h"
#include "tabledisplay.h"
#include "tilestyle.h"
#include "tracetoggle.h"
#include "turnmarks.h"
#include "windowgone.h"

// This window makes and owns its session; the constructor below borrows one that must outlive the
// window. Exactly one of the two arguments passed on is non-null.
MainWindow::MainWindow(GameContext& context, QWidget* parent)
    : MainWindow(std::make_unique<GameSession>(context), nullptr, parent) {}

MainWindow::MainWindow(GameSession& session, QWidget* parent)
    : MainWindow(nullptr, &session, parent) {}

// m_session refers to the borrowed session or to the one just moved into m_ownSession, and the
// context and model are then taken from it. The members must therefore be declared in that order,
// since C++ initialises them as declared and not as listed here.
MainWindow::MainWindow(std::unique_ptr<GameSession> own, GameSession* session, QWidget* parent)
    : QMainWindow(parent),
      m_ownSession(std::move(own)),
      m_session(session ? *session : *m_ownSession),
      m_context(m_session.context()),
      m_model(m_session.model()),
      m_lookup(new DefinitionLookup(m_context, this)) {
    setWindowTitle(QStringLiteral("Glyphquest"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    tilestyle::paintGround(client);
    client->setFixedSize(layout::px(ClientWidth), layout::px(ClientHeight));
    setCentralWidget(client);

    m_view = std::make_unique<MainWindowView>(client, m_session);
    // Each step uses what the earlier ones made: the results need the hint giver, and the menus
    // need both the hints and the results.
    m_hints = new HintDisplay(m_session, *m_view, this);
    m_results = new ResultWindows(*this, m_hints->giver());
    m_menus = new MainMenus(*this, *m_hints, *m_results);
    // Lifts the counters above the controls created before them, so they are not hidden by the
    // squares they stand on.
    for (auto* c : m_view->counters) c->raise();
    m_display = new TableDisplay(m_model, *m_view, m_hints->giver(), client);
    connectWordBoxes();
    buildTableAids();
    m_display->showAll();
    // Taken only now, as the size hint has to include the menu bar that MainMenus filled.
    setFixedSize(sizeHint());
    m_lookup->setHistorySink(
        [this](const QString& t, ColourValue c, bool b, bool i) { addHistory(t, c, b, i); });
    m_lookup->setNavigator([this](const QString& target) { m_view->dictionary->navigate(target); });
    // Last, because the handlers use m_view, m_history and m_lookup, and a session signal must not
    // find them unset.
    connectSession();
}

// Qt would drop these connections only in the QObject base destructor, after the members are gone.
// A signal from the closing session could then run a handler on destroyed members, so they are cut
// here first.
MainWindow::~MainWindow() {
    // A session of its own closes after the window's controls are gone.
    disconnect(&m_session, nullptr, this, nullptr);
}

void MainWindow::connectSession() {
    // Direct: a box is held before the emit returns.
    connect(
        &m_session, &GameSession::historyLine, this,
        [this](const QString& text, ColourValue colour, bool bold, bool italic,
               qsizetype nameLength) { addLine({text, colour, bold, italic, nameLength}); },
        Qt::DirectConnection);
    connect(
        &m_session, &GameSession::messageBox, this,
        [this](const QString& text, const BoxClosed& closed) { showMessageBox(text, closed); },
        Qt::DirectConnection);
    connect(
        &m_session, &GameSession::receiveError, this,
        [this](const QString& step, const QString& description, const QString& raw,
               const BoxClosed& closed) {
            // Step, description and raw data each start a new line of the box.
            showMessageBox(step + QLatin1Char('\n') + description + QLatin1Char('\n') + raw,
                           closed);
        },
        Qt::DirectConnection);
    connect(&m_session, &GameSession::lookupRequested, this, &MainWindow::requestLookup,
            Qt::DirectConnection);
    connect(&m_session, &GameSession::programEnded, this, &MainWindow::programEnded,
            Qt::DirectConnection);
    // A window destroyed from outside (no window manager to ask it to close) closes the game
    // as its close box does: the program and its computer players end.
    connect(new WindowGone(this), &WindowGone::destroyedOutside, this, &MainWindow::closeGame);
}

// Picking a word from the list and pressing Enter in the line both look it up. QComboBox emits
// activated only for a choice by the user, so filling the box from code starts no lookup.
void MainWindow::connectWordBoxes() {
    for (int k = 0; k < GameModel::PlayerCount; ++k) {
        QComboBox* box = m_view->wordBoxes[static_cast<std::size_t>(k)];
        // Typed text stays as typed: no completion, and leaving the line picks nothing.
        box->setCompleter(nullptr);
        QObject::disconnect(box->lineEdit(), &QLineEdit::editingFinished, box, nullptr);
        // The panel shows a word of this row's player: the header names that player.
        connect(box, &QComboBox::activated, this, [this, box, k](int) {
            m_model.words().showHeaderFor(k);
            requestLookup(box->currentText());
        });
        connect(box->lineEdit(), &QLineEdit::returnPressed, this, [this, box, k] {
            m_model.words().showHeaderFor(k);
            requestLookup(box->currentText());
        });
    }
}

// Runs after the view and the menus exist, as the helpers take the board, the history box and the
// trace action from them.
void MainWindow::buildTableAids() {
    m_turnMarks = new TurnMarks(*this, *m_view);
    m_accessNames = new AccessNames(*this, *m_view);
    m_keyboard = new KeyboardPlay(*this, *m_view);
    m_trace =
        new TraceToggle(m_menus->traceAction(), m_view->history, m_context.settingsPath(), this);

    // The focus follows the window from its top left: the board (dice and rack with it), the
    // other players' word boxes, the word buttons, the dictionary, then the chat.
    const MainWindowView& v = *m_view;
    QList<QWidget*> order{m_keyboard->board(), v.wordBoxes[1], v.wordBoxes[2], v.wordBoxes[3],
                          v.checkButton,       v.playButton,   v.skipButton,   v.wordBoxes[0],
                          v.dictionary,        v.history,      v.chatEntry,    v.sendButton};
    // Each call puts the second widget right after the first, so the pairs have to be linked from
    // front to back for the whole chain to hold.
    for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

    // After the turn marks: a standings window brought up stays in front.
    connect(&m_session, &GameSession::gameOver, m_results, &ResultWindows::showStandings);
    connect(&m_session, &GameSession::turnHolderChanged, m_results,
            &ResultWindows::refreshStandings);
}

// ---------------------------------------------------------------- operations

bool MainWindow::load() {
    show();
    m_view->dictionary->navigate(QStringLiteral("about:blank"));
    QString error;
    if (!m_session.loadWordList(&error)) {
        showMessageBox(error, BoxClosed([this] { emit loadFailureClosed(); }));
        return false;
    }
    // To the top of the screen, this copy's windows a step off another copy's.
    move(layout::onScreen(QPoint(x(), 0), centralWidget()->size() + QSize(0, menuBar()->height())));
    return true;
}

void MainWindow::startSinglePlayerGame(qint16 colour, const QString& name) {
    m_session.startSinglePlayerGame(colour, name);
    show();
}

void MainWindow::addHistory(const QString& text, ColourValue colour, bool bold, bool italic) {
    addLine({text, colour, bold, italic});
}

void MainWindow::addChatLine(const QString& name, const QString& text, ColourValue colour) {
    // The name's length marks where the speaker ends, so the view can colour that part apart from
    // the text: "Ann" saying "hi" gives "Ann: hi" with a length of 3.
    addLine({name + QStringLiteral(": ") + text, colour, true, false, name.size()});
}

// The log and the box on screen are fed together here. A line added to only one of them would put
// the two out of step.
void MainWindow::addLine(const HistoryLine& line) {
    m_history.add(line);
    m_view->history->addLine(line);
}

void MainWindow::requestLookup(const QString& word) { m_lookup->requestLookup(word); }

// Does not block: the box is opened and the call returns, and `closed` is run once the player has
// dismissed it. If m_messageBox is set, it gets the text in place of a real box, `over` is ignored
// and `closed` runs at once.
void MainWindow::showMessageBox(const QString& text, BoxClosed closed, QWidget* over) {
    if (m_messageBox) {
        m_messageBox(text);
        closed();
        return;
    }
    // Must come before the return, so that the sender of a session signal finds the box held when
    // its emit comes back.
    closed.hold();
    auto* box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Glyphquest"), text,
                                QMessageBox::Ok, over ? over : this);
    box->setObjectName(QStringLiteral("messageBox"));
    // QMessageBox otherwise guesses the format, and text from a message or an error that looks
    // like markup would be shown as rich text.
    box->setTextFormat(Qt::PlainText);
    // The lambda keeps its own copy of `closed`, as the argument is gone by then. deleteLater() is
    // used because the box is still emitting this signal and cannot be deleted on the spot.
    connect(box, &QMessageBox::finished, this, [box, closed] {
        box->deleteLater();
        closed();
    });
    box->open();
}

NetLink& MainWindow::net() { return m_session.net(); }

void MainWindow::showStandings() { m_results->showStandings(); }
StandingsWindow& MainWindow::standings() { return m_results->standings(); }
HintGiver& MainWindow::hints() { return m_hints->giver(); }
BestGamesWindow& MainWindow::bestGames() { return m_results->bestGames(); }
RemovePlayerMenu& MainWindow::removePlayerMenu() { return m_menus->removePlayerMenu(); }

// In a network game: "Leaving", then one pass of pending events; then programEnded.
void MainWindow::closeGame() { m_session.leave(); }

// The game is left before the event is accepted, so the window's close box has the same effect on
// the session as File > Exit.
void MainWindow::closeEvent(QCloseEvent* event) {
    closeGame();
    event->accept();
}
