#include "mainwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>

#include "boardwidgets.h"
#include "definitionlookup.h"
#include "dictionaryview.h"
#include "elided.h"
#include "fonts.h"
#include "historyview.h"
#include "layout.h"
#include "pictures.h"
#include "tilestyle.h"
#include "windowgone.h"

MainWindow::MainWindow(GameContext& context, QWidget* parent)
    : MainWindow(std::make_unique<GameSession>(context), nullptr, parent) {}

MainWindow::MainWindow(GameSession& session, QWidget* parent)
    : MainWindow(nullptr, &session, parent) {}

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

    buildBoard(client);
    buildPlayers(client);
    buildDiceAndRack(client);
    buildPanels(client);
    buildMenus();
    for (auto* c : m_view.counters) c->raise();
    connectModel();
    buildTableAids();
    for (int k = 0; k < GameModel::PlayerCount; ++k) showRow(k);
    showDice();
    showHeader();
    setFixedSize(sizeHint());
    m_lookup->setHistorySink(
        [this](const QString& t, ColourValue c, bool b, bool i) { addHistory(t, c, b, i); });
    m_lookup->setNavigator([this](const QString& target) { m_view.dictionary->navigate(target); });
    connectSession();
}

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

void MainWindow::connectModel() {
    connect(&m_model, &GameModel::squareChanged, this, &MainWindow::showSquare);
    connect(&m_model, &GameModel::counterChanged, this, &MainWindow::showCounter);
    connect(&m_model, &GameModel::rowChanged, this, &MainWindow::showRow);
    connect(&m_model, &GameModel::wordBoxChanged, this, &MainWindow::showWordBox);
    connect(&m_model, &GameModel::wordBoxSelected, this, [this](int k, int index) {
        QComboBox* box = m_view.wordBoxes[static_cast<std::size_t>(k)];
        const QSignalBlocker block(box);
        box->setCurrentIndex(-1);
        box->setCurrentIndex(index);
    });
    connect(&m_model, &GameModel::diceChanged, this, &MainWindow::showDice);
    connect(&m_model, &GameModel::rackChanged, this, &MainWindow::showRackSlot);
    connect(&m_model, &GameModel::flightChanged, this, &MainWindow::showFlight);
    connect(&m_model, &GameModel::wordButtonsChanged, this, &MainWindow::showWordButtons);
    const WordPanel& panel = m_model.wordPanel();
    connect(&panel, &WordPanel::resultLineChanged, this,
            [this, &panel] { m_view.resultLine->setText(panel.resultLine()); });
    connect(&panel, &WordPanel::headerChanged, this, &MainWindow::showHeader);
    for (int k = 0; k < GameModel::PlayerCount; ++k) {
        QComboBox* box = m_view.wordBoxes[static_cast<std::size_t>(k)];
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

// ---------------------------------------------------------------- operations

bool MainWindow::load() {
    show();
    m_view.dictionary->navigate(QStringLiteral("about:blank"));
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
    addLine({name + QStringLiteral(": ") + text, colour, true, false, name.size()});
}

void MainWindow::addLine(const HistoryLine& line) {
    m_history.add(line);
    m_view.history->addLine(line);
}

void MainWindow::requestLookup(const QString& word) { m_lookup->requestLookup(word); }

void MainWindow::showMessageBox(const QString& text, BoxClosed closed, QWidget* over) {
    if (m_messageBox) {
        m_messageBox(text);
        closed();
        return;
    }
    closed.hold();
    auto* box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Glyphquest"), text,
                                QMessageBox::Ok, over ? over : this);
    box->setObjectName(QStringLiteral("messageBox"));
    box->setTextFormat(Qt::PlainText);
    connect(box, &QMessageBox::finished, this, [box, closed] {
        box->deleteLater();
        closed();
    });
    box->open();
}

NetLink& MainWindow::net() { return m_session.net(); }

void MainWindow::sendChat() {
    const QString text = m_view.chatEntry->text();
    m_view.chatEntry->clear();
    m_session.chat(text);
}

// In a network game: "Leaving", then one pass of pending events; then programEnded.
void MainWindow::closeGame() { m_session.leave(); }

void MainWindow::closeEvent(QCloseEvent* event) {
    closeGame();
    event->accept();
}

// ---------------------------------------------------------------- input

void MainWindow::dropOnSquare(int square, const DragTag& tag) {
    if (tag.kind == QLatin1String("imgCounter"))
        m_session.localTurn().moveTo(square);
    else if (tag.kind == QLatin1String("imgPlayerCounter"))
        m_session.localTurn().placeRowCounter(square);
}

void MainWindow::dropOnRack(int slot, const DragTag& tag) {
    if (tag.kind != QLatin1String("lblMyLetters")) return;
    m_model.words().dropOnRackSlot(tag.index, slot);
}

// ---------------------------------------------------------------- views

void MainWindow::showSquare(int i) {
    const ColourValue c = m_model.isHighlighted(i) ? HighlightColour : NormalSquareColour;
    m_view.squares[static_cast<std::size_t>(i)]->setStyleSheet(tilestyle::tile(c));
}

void MainWindow::showCounter(int k) {
    const Counter& c = m_model.counter(k);
    QLabel* img = m_view.counters[static_cast<std::size_t>(k)];
    img->setPixmap(pictures::counterPicture(c.colour));
    if (c.position >= 0) {
        const QPointF at = m_model.board().counterPosition(c.position);
        img->move(layout::px(at.x()), layout::px(at.y()));
    }
    img->setVisible(c.visible);
    img->setCursor(k == 0 && c.draggable ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

void MainWindow::showRow(int k) {
    const PlayerRow& row = m_model.row(k);
    const auto i = static_cast<std::size_t>(k);
    m_view.rowCounters[i]->setPixmap(pictures::counterPicture(row.colour));
    showElided(m_view.rowNames[i], row.name, true);  // bold while the player has the turn
    showNumber(m_view.rowTurns[i], QString::number(row.turns));
    showNumber(m_view.rowTotals[i], QString::number(row.total));
    showNumber(m_view.rowAverages[i], row.average);
    if (m_view.rowWordScores[i]) m_view.rowWordScores[i]->setText(row.lastWordScore);
}

void MainWindow::showNumber(QLabel* label, const QString& text) {
    // A long number takes a smaller font rather than losing digits at the label's edge.
    const QFont f = fonts::fitted(fonts::font(QStringLiteral("Arial"), 9.75), text, label->width());
    label->setFont(f);
    label->setText(text);
    // Past what even the smallest font shows, the whole number is one hover away.
    label->setToolTip(QFontMetrics(f).horizontalAdvance(text) > label->width() ? text : QString());
}

void MainWindow::showWordBox(int k) {
    QComboBox* box = m_view.wordBoxes[static_cast<std::size_t>(k)];
    const QSignalBlocker block(box);
    const QString text = box->currentText();
    box->clear();
    box->addItems(m_model.row(k).words.items());
    box->setCurrentIndex(-1);
    box->setEditText(text);
}

void MainWindow::showDice() {
    for (int i = 0; i < Dice::Count; ++i)
        m_view.dice[static_cast<std::size_t>(i)]->setPixmap(
            pictures::diePicture(m_model.dice().pictureNumber(i)));
}

void MainWindow::showRackSlot(int i) {
    DropLabel* slot = m_view.rackSlots[static_cast<std::size_t>(i)];
    slot->setText(m_model.rack().slot(i));
    const bool flash = i == Rack::DoubleWordSlot && m_model.words().slot19Flashing();
    slot->setStyleSheet(tilestyle::tile(flash ? HighlightColour : NormalSquareColour));
}

void MainWindow::showFlight() {
    const auto& flight = m_model.letterFlight().flight();
    if (!flight) {
        delete m_view.flyingLetter;
        m_view.flyingLetter = nullptr;
        return;
    }
    if (!m_view.flyingLetter) {
        m_view.flyingLetter = new QLabel(centralWidget());
        m_view.flyingLetter->setObjectName(QStringLiteral("FlyingLetter"));
        m_view.flyingLetter->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_view.flyingLetter->setTextFormat(Qt::PlainText);
        m_view.flyingLetter->setAlignment(Qt::AlignCenter);
        m_view.flyingLetter->setFont(fonts::font(QStringLiteral("Arial"), 18));
        m_view.flyingLetter->setStyleSheet(QStringLiteral("background: %1; color: black;")
                                               .arg(tilestyle::colour(NormalSquareColour)));
        m_view.flyingLetter->resize(layout::px(375), layout::px(375));
        m_view.flyingLetter->show();
    }
    m_view.flyingLetter->setText(flight->caption);
    m_view.flyingLetter->move(layout::px(flight->position.x()), layout::px(flight->position.y()));
    m_view.flyingLetter->raise();
}

void MainWindow::showWordButtons() {
    m_view.checkButton->setEnabled(m_model.words().canCheckWord());
    m_view.skipButton->setEnabled(m_model.words().skipEnabled());
    m_view.playButton->setEnabled(m_model.words().playEnabled());
}

void MainWindow::showHeader() {
    // No disc before the panel has shown anybody's word.
    const WordPanel& panel = m_model.wordPanel();
    if (panel.headerShown())
        m_view.headerDisc->setPixmap(pictures::counterPicture(panel.headerColour()));
    else
        m_view.headerDisc->clear();
    m_view.headerName->setText(panel.headerName());
}
