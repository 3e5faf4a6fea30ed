/*
 * Lets a turn be played from the keyboard by turning key presses on the window's client area into
 * calls on the session's local turn. An event filter on that widget hands keys to handleKey(),
 * which moves a cursor through the squares from choices() or shifts letters between rack and word
 * row with moves worked out by racktyping. Session and model signals drop a cursor that no longer
 * fits. Whoever changes m_cursor must call showCursor() afterwards, since the ring and the board's
 * accessible name are brought up to date only there.
 */
#include "keyboardplay.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "boardwidgets.h"
#include "layout.h"
#include "mainwindow.h"
#include "mainwindowview.h"
#include "words/racktyping.h"

KeyboardPlay::KeyboardPlay(MainWindow& window, const MainWindowView& view)
    : QObject(&window), m_window(window), m_view(view), m_board(window.centralWidget()) {
    QWidget* client = m_board;
    client->setFocusPolicy(Qt::StrongFocus);
    client->setAccessibleName(tr("Board"));
    client->installEventFilter(this);

    m_ring = new QFrame(client);
    m_ring->setObjectName(QStringLiteral("fraKeyboardCursor"));
    m_ring->setStyleSheet(
        QStringLiteral("QFrame { border: 3px solid #000080; background: transparent; }"));
    // The ring lies on top of the square it marks; without this it would take the mouse clicks
    // meant for the controls beneath it.
    m_ring->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_ring->hide();

    // Round the whole board while it has the focus: the keys then play.
    m_focusRing = new QFrame(client);
    m_focusRing->setObjectName(QStringLiteral("fraBoardFocus"));
    m_focusRing->setStyleSheet(
        QStringLiteral("QFrame { border: 2px dashed #000080; background: transparent; }"));
    m_focusRing->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout::place(m_focusRing, 45, 45, 6885, 5805);
    m_focusRing->hide();

    GameSession& session = window.session();
    connect(&session, &GameSession::phaseChanged, this, [this] {
        // Another phase offers other squares, so the cursor starts afresh. The typed slots are
        // kept only while the word phase lasts, as Backspace could otherwise act on slots of an
        // earlier word.
        m_cursor = -1;
        if (m_window.session().localTurn().phase() != TurnPhase::WordPhase) m_placed.clear();
        showCursor();
    });
    connect(&window.model(), &GameModel::squareChanged, this, [this] {
        // A changed square can alter what choices() returns; the cursor stays where it is as long
        // as its square is still among them.
        if (m_cursor >= 0 && !choices().contains(m_cursor)) {
            m_cursor = -1;
            showCursor();
        }
    });
    // The local player's turn begins: the board takes the focus unless the player is typing.
    connect(&session, &GameSession::turnHolderChanged, this, [this](int slot) {
        QWidget* focus = QApplication::focusWidget();
        // A focused label counts as not typing. With the focus in any other control, such as the
        // chat entry, it is left there.
        if (slot == 0 && (!focus || focus == m_board || qobject_cast<QLabel*>(focus)))
            m_board->setFocus(Qt::OtherFocusReason);
    });
}

QWidget* KeyboardPlay::focusRing() const { return m_focusRing.data(); }

// Also true when a label or button directly on the board has the focus, because Qt passes the keys
// such a child ignores up to its parent. Entry fields are left out, so text typed there is not
// played.
bool KeyboardPlay::boardHasFocus() const {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return false;
    return focus == board() ||
           (focus->parentWidget() == board() &&
            (qobject_cast<QLabel*>(focus) || qobject_cast<QPushButton*>(focus)));
}

bool KeyboardPlay::eventFilter(QObject* watched, QEvent* event) {
    // Key presses and the board's own focus: other events come while the window is being
    // destroyed too.
    if (event->type() == QEvent::KeyPress && watched == m_board && boardHasFocus()) {
        // A key that handleKey() does not use goes on to the widget as usual.
        if (handleKey(static_cast<QKeyEvent*>(event))) return true;
    }
    // m_focusRing is a QPointer that turns null when the frame is destroyed, so a focus event
    // during teardown is passed over here.
    if (watched == m_board && m_focusRing &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        m_focusRing->setVisible(event->type() == QEvent::FocusIn);
        if (m_focusRing->isVisible()) m_focusRing->raise();
    }
    return QObject::eventFilter(watched, event);
}

// While placing, the squares that are not special, in ascending index; in any other phase the
// turn's own move targets. step() walks the list in this order.
QList<int> KeyboardPlay::choices() const {
    GameSession& session = m_window.session();
    if (session.localTurn().phase() == TurnPhase::Placing) {
        QList<int> squares;
        for (int i = 0; i < Board::SquareCount; ++i)
            if (!m_window.model().board().isSpecial(i)) squares << i;
        return squares;
    }
    return session.localTurn().moveTargets();
}

bool KeyboardPlay::handleKey(QKeyEvent* event) {
    // Shift is not among these, so a shifted letter still plays, while Ctrl, Alt and Meta
    // combinations are left to shortcuts and mnemonics.
    const Qt::KeyboardModifiers mods =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (mods) return false;
    GameSession& session = m_window.session();
    const int key = event->key();
    const bool readyToRoll = session.localTurn().phase() == TurnPhase::ReadyToRoll;
    switch (key) {
        case Qt::Key_Space:
            if (!readyToRoll) return false;
            session.localTurn().rollDice();
            return true;
        case Qt::Key_Right:
        case Qt::Key_Down:
            step(1);
            return true;
        case Qt::Key_Left:
        case Qt::Key_Up:
            step(-1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return choose();
        case Qt::Key_Escape:
            m_cursor = -1;
            showCursor();
            return true;
        case Qt::Key_Backspace:
            return sendBack();
        case Qt::Key_2:
            return type(DoubleWordToken);
        default:
            break;
    }
    // R rolls only when a roll is due; at other times it falls through to the letters below and is
    // typed like them.
    if (key == Qt::Key_R && readyToRoll) {
        session.localTurn().rollDice();
        return true;
    }
    // Qt's codes for A to Z are consecutive, so the distance from Key_A gives the letter: Key_C is
    // 2 further on and yields "C".
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return type(QString(QChar(u'A' + (key - Qt::Key_A))));
    return false;
}

void KeyboardPlay::step(int delta) {
    const QList<int> squares = choices();
    if (squares.isEmpty()) {
        m_cursor = -1;
    } else {
        const qsizetype at = squares.indexOf(m_cursor);
        const qsizetype n = squares.size();
        // With no cursor yet, a forward step starts at the first square and a backward one at the
        // last. The second "+ n" keeps the remainder from being negative: of 5 squares, one back
        // from 0 is (-1 % 5 + 5) % 5 = 4, and one on from 4 is 0.
        const qsizetype next = at < 0 ? (delta > 0 ? 0 : n - 1) : ((at + delta) % n + n) % n;
        m_cursor = squares[next];
    }
    showCursor();
}

// Returns false, leaving the key unused, only when no valid square is chosen. A move the turn
// refuses still uses up the key and keeps the cursor in place.
bool KeyboardPlay::choose() {
    if (m_cursor < 0 || !choices().contains(m_cursor)) return false;
    LocalTurn& turn = m_window.session().localTurn();
    // Copied first, because a change of phase during the call resets m_cursor through the
    // phaseChanged handler.
    const int square = m_cursor;
    const bool done =
        turn.phase() == TurnPhase::Placing ? turn.placeRowCounter(square) : turn.moveTo(square);
    if (done) {
        m_cursor = -1;
        showCursor();
    }
    return true;
}

bool KeyboardPlay::type(const QString& item) {
    const auto move = racktyping::typeMove(m_window.model().rack(), item);
    if (!move) return false;
    // Only a move the turn accepts is recorded, so m_placed lists slots that typing really filled.
    if (m_window.session().localTurn().arrange(move->from, move->to)) m_placed << move->to;
    return true;
}

bool KeyboardPlay::sendBack() {
    // m_placed goes in oldest first, which is how the last typed slot can be told; the slot is
    // dropped from the list once the turn has accepted the move.
    const auto move = racktyping::backMove(m_window.model().rack(), m_placed);
    if (!move) return false;
    if (m_window.session().localTurn().arrange(move->from, move->to))
        m_placed.removeAll(move->from);
    return true;
}

void KeyboardPlay::showCursor() {
    //: Accessible name of the board.
    QString name = tr("Board");
    if (m_cursor < 0) {
        m_ring->hide();
    } else {
        const Square& sq = m_window.model().board().square(m_cursor);
        const int margin = 45;
        // The 45 units are 3 pixels at the layout's own size, as wide as the ring's border, so the
        // border frames the square from outside: a square of 300 units gets a ring of 390.
        layout::place(m_ring, sq.left - margin, sq.top - margin, sq.size + 2 * margin,
                      sq.size + 2 * margin);
        m_ring->show();
        m_ring->raise();
        //: Accessible name of the board with the square the cursor is on.
        name = tr("Board: %1")
                   .arg(m_view.squares[static_cast<std::size_t>(m_cursor)]->accessibleName());
    }
    board()->setAccessibleName(name);
}
