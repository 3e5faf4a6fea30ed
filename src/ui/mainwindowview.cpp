// The main window's table: creating and placing its controls, and passing their input on.
#include "mainwindowview.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "boardwidgets.h"
#include "chatentry.h"
#include "dictionaryview.h"
#include "fonts.h"
#include "gamesession.h"
#include "historyview.h"
#include "layout.h"
#include "pictures.h"
#include "setup/chatline.h"
#include "tilestyle.h"

namespace {

// Plain text format is set before the text, so a name or word that holds markup shows its
// characters as typed. The label belongs to `parent`.
QLabel* plainLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setFont(font);
    return l;
}

// Joins name and index with an underscore: "imgDie" and 2 give "imgDie_2". Code that finds a
// control by object name depends on this exact form.
QString indexed(const char* name, int i) {
    return QString::fromLatin1(name) + QLatin1Char('_') + QString::number(i);
}

}  // namespace

// Each control is created as a child of `client`, which deletes it; the members are plain
// pointers. Many handlers capture this view, so it must stay alive for as long as the controls can
// receive input.
MainWindowView::MainWindowView(QWidget* client, GameSession& session)
    : m_session(session), m_model(session.model()) {
    buildBoard(client);
    buildPlayers(client);
    buildDiceAndRack(client);
    buildPanels(client);
}

// Squares are built before counters because siblings created later are stacked on top. With the
// loops the other way round, the squares would lie over the counters.
void MainWindowView::buildBoard(QWidget* client) {
    const QFont letterFont = fonts::font(QStringLiteral("Arial"), 18);
    const QFont specialFont = fonts::font(QStringLiteral("Bodoni MT Condensed"), 12, true);
    for (int i = 0; i < Board::SquareCount; ++i) {
        const Square& sq = m_model.board().square(i);
        auto* label = new DropLabel(client);
        label->setObjectName(indexed("lblLetter", i));
        layout::place(label, sq.left, sq.top, sq.size, sq.size);
        label->setText(sq.caption);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(sq.isSpecial());
        // A special square's caption is fitted to the scaled side less 4 pixels, 2 at each edge
        // once centred: a 60 pixel side leaves 56 by 56. Other squares keep the common letter
        // font.
        const QSize inside(layout::px(sq.size) - 4, layout::px(sq.size) - 4);
        label->setFont(sq.isSpecial() ? fonts::fitted(specialFont, sq.caption, inside)
                                      : letterFont);
        label->setFrameShape(QFrame::Box);
        // A click produces the same tag as dragging counter 0, so clicking a square and dropping
        // the counter on it both end in LocalTurn::moveTo(). `i` is captured by value, since the
        // loop is over when the handler runs.
        label->onClick = [this, i] { dropOnSquare(i, DragTag{QStringLiteral("imgCounter"), 0}); };
        label->onDrop = [this, i](const DragTag& tag) { dropOnSquare(i, tag); };
        squares[static_cast<std::size_t>(i)] = label;
    }
    auto* title = new QLabel(client);
    title->setObjectName(QStringLiteral("imgTitle"));
    layout::place(title, 2520, 2160, 3315, 1560);
    // The picture is made for the label's size, so the label has to be placed first.
    title->setPixmap(pictures::titlePicture(title->size()));
    title->setScaledContents(true);

    for (int k = 0; k < GameModel::PlayerCount; ++k) {
        auto* c = new DropLabel(client);
        c->setAcceptDrops(false);
        c->setObjectName(indexed("imgCounter", k));
        c->resize(layout::px(Board::CounterSize), layout::px(Board::CounterSize));
        c->setScaledContents(true);
        c->setAttribute(Qt::WA_TranslucentBackground);
        c->hide();
        // Counters 1 and up let mouse events through, so a click on one still reaches the square
        // beneath it. Counter 0 takes its own events and passes them on below.
        if (k != 0) c->setAttribute(Qt::WA_TransparentForMouseEvents);
        if (k == 0) {
            c->setAcceptDrops(true);
            c->onDrop = [this](const DragTag& tag) {
                // The position is read when the drop happens, because the counter moves during the
                // game. A negative position means it stands on no square, and the drop is ignored.
                const int p = m_model.counter(0).position;
                if (p >= 0) dropOnSquare(p, tag);
            };
            // A counter stands over its square: clicks and drops on it belong to that square.
            c->onClick = [this] {
                const int p = m_model.counter(0).position;
                if (p >= 0) dropOnSquare(p, DragTag{QStringLiteral("imgCounter"), 0});
            };
            c->onPress = [this]() -> std::optional<DragTag> {
                if (!m_model.counter(0).draggable) return std::nullopt;
                return DragTag{QStringLiteral("imgCounter"), 0};
            };
        }
        counters[static_cast<std::size_t>(k)] = c;
    }
}

void MainWindowView::buildPlayers(QWidget* client) {
    const QFont rowFont = fonts::font(QStringLiteral("Arial"), 9.75);
    for (int k = 0; k < GameModel::PlayerCount; ++k) {
        // Rows 1 to 3 lie 960 units apart, at 120, 1080 and 2040. The table's first entry only
        // fills index 0, whose row takes 4080. With four entries here, GameModel::PlayerCount must
        // not exceed 4.
        const double y = k == 0 ? 4080 : std::array<double, 4>{0, 120, 1080, 2040}[k];
        const double dx = k == 0 ? 360 : 0;  // slot 0's row stands 360 units further right
        auto* pic = new DropLabel(client);
        pic->setAcceptDrops(false);
        pic->setObjectName(indexed("imgPlayerCounter", k));
        layout::place(pic, 7200 + dx, y, 255, 255);
        pic->setScaledContents(true);
        if (k == 0) {
            // This tag's kind differs from that of the counter on the board, which is how
            // dropOnSquare() tells placing a counter from moving one.
            pic->onPress = [this]() -> std::optional<DragTag> {
                if (!m_model.rowCounterDraggable()) return std::nullopt;
                return DragTag{QStringLiteral("imgPlayerCounter"), 0};
            };
        }
        rowCounters[static_cast<std::size_t>(k)] = pic;

        // Captures the row's `k`, `y` and `dx` by reference, so it is valid only within this pass
        // of the loop. A null `name` marks a fixed caption, which gets no object name.
        auto field = [&](const char* name, const QString& text, double left, double width) {
            auto* l = plainLabel(client, name ? indexed(name, k) : QString(), text, rowFont);
            layout::place(l, left + dx, y, width, 255);
            l->setStyleSheet(QStringLiteral("background: white; color: black;"));
            return l;
        };
        rowNames[static_cast<std::size_t>(k)] = field("lblPlayerName", QString(), 7560, 1935);
        //: Label before a player's number of turns; the field is narrow.
        field(nullptr, tr("Turns:"), 9600, 615);
        rowTurns[static_cast<std::size_t>(k)] = field("lblNoOfTurns", QString(), 10320, 495);
        //: Label before a player's total score; the field is narrow.
        field(nullptr, tr("Total score:"), 10920, 1095);
        rowTotals[static_cast<std::size_t>(k)] = field("lblPlayerScore", QString(), 12120, 495);
        //: Label before a player's average score per turn; the field is narrow.
        field(nullptr, tr("Av Score/ Turn:"), 12720, 1335);
        rowAverages[static_cast<std::size_t>(k)] = field("lblAverageScore", QString(), 14160, 495);

        auto* box = new QComboBox(client);
        box->setObjectName(indexed("cboWord", k));
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        wordBoxes[static_cast<std::size_t>(k)] = box;
        // Row 0 ends here without letter slots or a word score, so rowWordScores[0] stays null and
        // code that walks that array must allow for it.
        if (k == 0) {
            layout::place(box, 12600, 5880, 2295, 420);
            box->setFont(fonts::font(QStringLiteral("MS Sans Serif"), 12));
            continue;
        }
        box->setFont(rowFont);
        layout::place(box, 13080, y + 360, 1935, 315);
        // The slots form two groups of ten, starting at 7200 and 9840, in steps of 240: slot 13
        // stands at 9840 + 240 * 3 = 10560. Being 255 wide, neighbours in a group overlap by 15.
        // No member keeps them; they are reached by object name, such as lblPlayerLetters_2_13.
        for (int j = 0; j < 20; ++j) {
            auto* slot = new QLabel(client);
            slot->setObjectName(QStringLiteral("lblPlayerLetters_%1_%2").arg(k).arg(j));
            layout::place(slot, (j < 10 ? 7200 : 9840) + 240 * (j % 10), y + 360, 255, 255);
            slot->setStyleSheet(
                QStringLiteral("background: %1; color: black; border: 1px solid #404040;")
                    .arg(tilestyle::colour(NormalSquareColour)));
        }
        auto* score = plainLabel(client, indexed("lblWordScore", k), QString(), rowFont);
        layout::place(score, 12360, y + 360, 615, 255);
        rowWordScores[static_cast<std::size_t>(k)] = score;
    }
}

void MainWindowView::buildDiceAndRack(QWidget* client) {
    for (int i = 0; i < Dice::Count; ++i) {
        auto* die = new DropLabel(client);
        die->setAcceptDrops(false);
        die->setObjectName(indexed("imgDie", i));
        layout::place(die, 9120 + 720 * i, 3360, 495, 495);
        die->setScaledContents(true);
        // rollDice() takes no index, so it makes no difference which die is clicked. The click is
        // passed on without a look at the turn's phase.
        die->onClick = [this] { m_session.localTurn().rollDice(); };
        dice[static_cast<std::size_t>(i)] = die;
    }
    const QFont letterFont = fonts::font(QStringLiteral("Arial"), 18);
    for (int i = 0; i < Rack::SlotCount; ++i) {
        auto* slot = new DropLabel(client);
        slot->setObjectName(indexed("lblMyLetters", i));
        const QPointF at = rackSlotPosition(i);
        layout::place(slot, at.x(), at.y(), 375, 375);
        slot->setAlignment(Qt::AlignCenter);
        slot->setFont(letterFont);
        // beginRackDrag() is asked at the press and may refuse, and then no tag is given. The tag
        // carries the slot the letter leaves, which dropOnRack() passes on as the source.
        slot->onPress = [this, i]() -> std::optional<DragTag> {
            if (!m_model.words().beginRackDrag(i)) return std::nullopt;
            return DragTag{QStringLiteral("lblMyLetters"), i};
        };
        slot->onDrop = [this, i](const DragTag& tag) { dropOnRack(i, tag); };
        rackSlots[static_cast<std::size_t>(i)] = slot;
    }
    // The order of steps matters: fittedCaption() works from the button and its font, so font and
    // place are set before it. The buttons start disabled, so no word can be checked, played or
    // skipped with them until they are enabled.
    auto button = [client](const char* name, const QString& caption, double l, double t, double w,
                           double h) {
        auto* b = new QPushButton(caption, client);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(fonts::font(QStringLiteral("MS Sans Serif"), 8));
        layout::place(b, l, t, w, h);
        b->setFont(fonts::fittedCaption(b->font(), b));  // a longer language's caption
        b->setEnabled(false);
        return b;
    };
    // Alt+C, Alt+P and Alt+S press them from the keyboard (in English).
    checkButton = button("cmdCheck",  //: Button; keep it short.
                         tr("&Check Word"), 11280, 4920, 1095, 375);
    playButton = button("cmdSubmitWord",  //: Button; keep it short.
                        tr("&Play Word"), 12360, 4920, 975, 375);
    skipButton =
        button("cmdCant",  //: Button: the player passes without playing a word; keep it short.
               tr("&Skip Playing A Word"), 13320, 4920, 1575, 375);
    // With the turn as receiver, the connections end when either side is destroyed. Its address is
    // taken once, so the session must keep the same LocalTurn while the buttons are in use.
    LocalTurn* turn = &m_session.localTurn();
    QObject::connect(checkButton, &QPushButton::clicked, turn, &LocalTurn::checkWord);
    QObject::connect(playButton, &QPushButton::clicked, turn, &LocalTurn::playWord);
    QObject::connect(skipButton, &QPushButton::clicked, turn, &LocalTurn::skip);
}

void MainWindowView::buildPanels(QWidget* client) {
    const QFont heading = fonts::font(QStringLiteral("Courier New"), 20.25, true);
    const QFont sansBold = fonts::font(QStringLiteral("MS Sans Serif"), 12, true);

    resultLine = plainLabel(client, QStringLiteral("lblDictionaryResult"), QString(), sansBold);
    layout::place(resultLine, 7560, 5400, 7455, 375);
    // Made smaller where a scaled-down window would cut the heading's last letter.
    QLabel* dictionaryHeading =
        plainLabel(client, QStringLiteral("Label1"), tr("Dictionary"),
                   fonts::fitted(heading, tr("Dictionary"), layout::px(2415)));
    layout::place(dictionaryHeading, 7080, 5760, 2415, 495);
    headerDisc = new QLabel(client);
    headerDisc->setObjectName(QStringLiteral("imgPlayerColour"));
    layout::place(headerDisc, 9600, 5880, 255, 255);
    headerDisc->setScaledContents(true);
    headerName = plainLabel(client, QStringLiteral("lblPlayer"), QString(), sansBold);
    layout::place(headerName, 9960, 5880, 2655, 495);
    headerName->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    dictionary = new DictionaryView(client);
    dictionary->setObjectName(QStringLiteral("webDictionary"));
    dictionary->setCacheFolder(m_session.context().cacheFolder());
    layout::place(dictionary, 7080, 6360, 7935, 3735);

    QLabel* chatHeading = plainLabel(client, QStringLiteral("Label2"), tr("Network Chat"), heading);
    layout::place(chatHeading, 120, 6240, 3015, 375);
    history = new HistoryView(client);
    history->setObjectName(QStringLiteral("rtbHistory"));
    history->setFont(fonts::font(QStringLiteral("Comic Sans MS"), 9.75, true));
    layout::place(history, 120, 6720, 6735, 1935);

    chatEntry = new QLineEdit(client);
    chatEntry->setObjectName(QStringLiteral("txtMessage"));
    chatEntry->setFont(fonts::font(QStringLiteral("Arial"), 9.75));
    layout::place(chatEntry, 120, 8760, 6015, 285);
    sendButton = new QPushButton(tr("Send"), client);
    sendButton->setObjectName(QStringLiteral("cmdSend"));
    sendButton->setFont(fonts::font(QStringLiteral("MS Sans Serif"), 8));
    layout::place(sendButton, 6240, 8760, 615, 255);
    sendButton->setFont(fonts::fittedCaption(sendButton->font(), sendButton));
    // The button and the Enter key share sendChat(). The control itself is the connection's
    // context, so the connection goes away with it.
    QObject::connect(sendButton, &QPushButton::clicked, sendButton, [this] { sendChat(); });
    QObject::connect(chatEntry, &QLineEdit::returnPressed, chatEntry, [this] { sendChat(); });
    chatentry::bound(chatEntry, [this] { m_session.addStatusLine(chatline::cutNote()); });

    layout::place(plainLabel(client, QStringLiteral("Label3"), tr("Game Instructions"), heading),
                  120, 9240, 4215, 375);
    instructions =
        plainLabel(client, QStringLiteral("lblInstructions"),
                   //: A joke placeholder text, deliberately in lower case and misspelt.
                   tr("this is a whole heap of instructions.  they're really long and boring!!  "
                      "dont read them!!  the exclimation marks make it look really exciting but "
                      "it's not!!"),
                   fonts::font(QStringLiteral("Arial"), 9.75));
    instructions->setWordWrap(true);
    instructions->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout::place(instructions, 120, 9600, 6735, 495);

    auto* rule = new QFrame(client);
    rule->setObjectName(QStringLiteral("Line1"));
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Plain);
    layout::place(rule, 120, 10200, 15000, 15);
}

// The kind says where the drag began: a counter on the board is moved, one from the player's row
// is placed, and anything else, such as a rack letter, is ignored. The index is not read, as both
// counter tags are made for player 0 alone.
void MainWindowView::dropOnSquare(int square, const DragTag& tag) {
    if (tag.kind == QLatin1String("imgCounter"))
        m_session.localTurn().moveTo(square);
    else if (tag.kind == QLatin1String("imgPlayerCounter"))
        m_session.localTurn().placeRowCounter(square);
}

// A counter dropped on the rack does nothing. Dragging the letter in slot 2 onto slot 5 calls
// dropOnRackSlot(2, 5), source first. This goes straight to the model's words, not through the
// local turn as drops on squares do.
void MainWindowView::dropOnRack(int slot, const DragTag& tag) {
    if (tag.kind != QLatin1String("lblMyLetters")) return;
    m_model.words().dropOnRackSlot(tag.index, slot);
}

// The text is copied out before the entry is cleared, and the entry is already empty when chat()
// runs. Blank text is passed on like any other.
void MainWindowView::sendChat() {
    const QString text = chatEntry->text();
    chatEntry->clear();
    m_session.chat(text);
}
