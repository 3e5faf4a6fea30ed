/*
 * Supplies the text of the rules page and the two help windows that can be opened from a parent
 * widget. The rules are a constant table of marked English texts between fixed markup; rulesHtml()
 * translates and joins them when the page is asked for. showContents() and showAbout() each pass a
 * name, a title and a page to showNamed(), which looks for a window of that name under the parent
 * and builds a TextWindow only when there is none. The state kept between calls is therefore the
 * parent's list of children, with the object name as the key.
 */
#include "helpwindows.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "aboutinfo.h"

namespace helpwindows {

namespace {

// One piece of the rules page: a text translated as a whole, between fixed markup.
struct Piece {
    // Markup set before the text and kept out of translation. The first item of a list opens the
    // list as well as the item, so the rows of one list have to stay together and in order.
    const char* open;
    // The English source text, which is also the key of the translation lookup. QT_TRANSLATE_NOOP
    // only marks the literal for Qt's extraction tool and yields it unchanged, which is what lets
    // the table be constexpr. A changed character makes a new key: a translation made for the old
    // wording is no longer found, and the English text is shown until the translation files are
    // updated.
    const char* text;
    // Markup set after the text. It has to close what this row opened, and in the last item of a
    // list it closes the list too, which an earlier row opened. Adding an item at the end of a
    // list means moving the list's closing markup to the new last row.
    const char* close;
};

// The rules page, a heading, paragraph or list item a piece. Inline markup (<b>, <i>, <tt>,
// &gt;, &times;) stays in the texts, as do names of settings and files.
constexpr Piece kRules[] = {
    {"<h2>", QT_TRANSLATE_NOOP("HelpContents", "How to play Glyphquest"), "</h2>"},
    //: Texts in <b> are the game's captions, as the game shows them in this language.
    {"<p>",
     QT_TRANSLATE_NOOP("HelpContents",
                       "One to four players move counters round a closed track of 76 lettered "
                       "squares, collect letters into a rack and spell words. A game ends as "
                       "chosen under <b>Play to</b> (see <i>The end of a game</i>); with <b>No "
                       "end</b> the turns follow one another until the program is closed."),
     "</p>"},
    {"<p>", QT_TRANSLATE_NOOP("HelpContents", "The word list and the meanings are English."),
     "</p>"},

    {"<h3>", QT_TRANSLATE_NOOP("HelpContents", "Starting"), "</h3>"},
    {"<p>",
     QT_TRANSLATE_NOOP("HelpContents",
                       "In the <b>Game Setup</b> dialog type your name (or pick it from the "
                       "list; double-click to copy it, Enter to add it) and click the counter "
                       "picture to change your colour. <b>Single Player Game</b> starts at "
                       "once: your counter stands on a random letter square and that letter "
                       "flies into your rack."),
     "</p>"},

    {"<h3>", QT_TRANSLATE_NOOP("HelpContents", "The end of a game"), "</h3>"},
    //: PlayTo, PlayToAmount, [Game] and Settings.ini are names in the settings file: keep them.
    {"<p>",
     QT_TRANSLATE_NOOP("HelpContents",
                       "<b>Play to</b> in the Game Setup dialog says how a single-player game or "
                       "a game against the computer ends: <b>No end</b>, a number of points (20, "
                       "50, 100 or 200) or a number of rounds (3, 5, 10 or 20). With points the "
                       "game ends at the end of the round in which a player reaches them, so "
                       "everyone has had the same number of turns; with rounds it ends when "
                       "that many rounds are played. A network game with other people has no "
                       "end. The choice is kept as <tt>PlayTo</tt> and <tt>PlayToAmount</tt> in "
                       "section [Game] of Settings.ini; another amount set there is offered "
                       "too."),
     "</p>"},

    {"<h3>", QT_TRANSLATE_NOOP("HelpContents", "Whose turn it is, and the standings"), "</h3>"},
    //: "Your turn" is the window title during the player's turn; Game > Standings a menu item.
    {"<p>",
     QT_TRANSLATE_NOOP("HelpContents",
                       "The row of the player whose turn it is has a frame and a bold name, and "
                       "the window's title says \"Your turn\" during yours. Every counter "
                       "carries its player's initial. <b>Game &gt; Standings</b> shows at any "
                       "time the players ranked by total, with their turns, words played, "
                       "average score per turn and best word; equal totals share a rank. When a "
                       "game played to a goal ends, the standings come up by themselves: <b>New "
                       "Game</b> brings back the Game Setup dialog for another game, "
                       "<b>Exit</b> ends the program."),
     "</p>"},

    {"<h3>", QT_TRANSLATE_NOOP("HelpContents", "Hints and the best games"), "</h3>"},
    //: Game > Hint and Game > Best Games are menu items; bestgames.json is a file name: keep it.
    {"<p>",
     QT_TRANSLATE_NOOP("HelpContents",
                       "<b>Game &gt; Hint</b> (Ctrl+H) in a single-player game or a game against "
                       "the computer asks the computer player's search: while you move it marks "
                       "the square that leads to the best word with the current die, and in the "
                       "word phase it puts the best word your rack can make into the word row, "
                       "to check and play or to change as you like. Every hint is counted in "
                       "your row and in the standings. <b>Game &gt; Best Games</b> shows the ten "
                       "best finished games for every Play to choice, with the best word ever "
                       "above them; a game that enters the table brings it up with its row "
                       "marked. The table is kept in bestgames.json in the game's data folder "
                       "(~/.local/share/glyphquest)."),
     "</p>"},

    {"<h3>", QT_TRANSLATE_NOOP("HelpContents", "Moving"), "</h3>"},
    {"<p>",
     QT_TRANSLATE_NOOP("HelpContents",
                       "Your turn begins when the five dice are highlighted. Click any die to "
                       "roll all five. The dice are then played one after another, from left to "
                       "right: each moves your counter forward or backward by its value. The "
                       "two squares the current die reaches are highlighted; drag your counter "
                       "onto one of them or click it. Every square you land on gives you its "
                       "letter, which flies into the top row of your rack."),
     "</p>"},

    {"<h3>", QT_TRANSLATE_NOOP("HelpContents", "Special squares"), "</h3>"},
    //: The texts in <b> are written on the board's special squares.
    {"<ul><li>",
     QT_TRANSLATE_NOOP("HelpContents",
                       "<b>SELECT ANY VOWEL</b>: every vowel square lights up; move to any of "
                       "them to take its letter. The die is played by that second move."),
     "</li>"},
    {"<li>",
     QT_TRANSLATE_NOOP("HelpContents",
                       "<b>SELECT ANY CONSONANT</b>: the same with every consonant square."),
     "</li>"},
    {"<li>",
     QT_TRANSLATE_NOOP("HelpContents",
                       "<b>ROLL ALL DICE AGAIN</b>: all five dice are offered for a new roll."),
     "</li>"},
    {"<li>",
     QT_TRANSLATE_NOOP("HelpContents",
                       "<b>x2</b>: gives you the double-word token instead of a letter."),
     "</li></ul>"},

    {"<h3>", QT_TRANSLATE_NOOP("HelpContents", "The rack and the token"), "</h3>"},
    {"<p>",
     QT_TRANSLATE_NOOP("HelpContents",
                       "The rack has two rows of ten. Letters arrive in the top row; drag them "
                       "into the bottom row to spell a word from left to right. The <b>x2</b> "
                       "token only goes back to the top row or into the last slot of the bottom "
                       "row. With ten or more items in the rack a new letter replaces one "
                       "chosen at random."),
     "</p>"},

    {"<h3>", QT_TRANSLATE_NOOP("HelpContents", "Scoring"), "</h3>"},
    {"<p>",
     QT_TRANSLATE_NOOP("HelpContents",
                       "After the fifth die, <b>Check Word</b> looks the bottom row up in the "
                       "word list and shows its meaning in the Dictionary panel. <b>Play "
                       "Word</b> scores it: a word of n letters scores n &times; n points, "
                       "doubled when the x2 token lies in the last slot. The letters played "
                       "leave the rack. <b>Skip Playing A Word</b> passes. Each row shows a "
                       "player's total, number of turns and average score per turn."),
     "</p>"},

    {"<h3>", QT_TRANSLATE_NOOP("HelpContents", "Playing from the keyboard"), "</h3>"},
    {"<p>",
     QT_TRANSLATE_NOOP("HelpContents",
                       "Your turn can be played without the mouse while the board has the focus "
                       "(it takes it when your turn begins; Tab moves the focus on through the "
                       "word buttons, the dictionary and the chat):"),
     "</p>"},
    //: Space, R, Enter, Esc, Backspace, Alt+C and so on are keys: name them as the keyboards
    //: of this language label them (the letters stay as they are).
    {"<ul><li>", QT_TRANSLATE_NOOP("HelpContents", "<b>Space</b> or <b>R</b> rolls the dice."),
     "</li>"},
    {"<li>",
     QT_TRANSLATE_NOOP("HelpContents",
                       "The <b>arrow keys</b> step through the squares your counter may go to "
                       "(every letter square when you first put your counter on the board); "
                       "<b>Enter</b> moves there and <b>Esc</b> lets go of the chosen square."),
     "</li>"},
    {"<li>",
     QT_TRANSLATE_NOOP("HelpContents",
                       "A <b>letter</b> key moves that letter from the rack into the word row, "
                       "<b>2</b> the x2 token; <b>Backspace</b> sends the last one back."),
     "</li>"},
    //: Alt+C, Alt+P and Alt+S press the three word buttons: name the keys that their
    //: translated captions underline.
    {"<li>",
     QT_TRANSLATE_NOOP("HelpContents",
                       "<b>Alt+C</b> Check Word, <b>Alt+P</b> Play Word, <b>Alt+S</b> Skip "
                       "Playing A Word."),
     "</li>"},
    {"<li>",
     QT_TRANSLATE_NOOP("HelpContents",
                       "<b>F1</b> opens this help, <b>Ctrl+Q</b> ends the program."),
     "</li></ul>"},

    {"<h3>", QT_TRANSLATE_NOOP("HelpContents", "Network play"), "</h3>"},
    //: "Hosting on port 10101" is what the setup dialog then shows; Port, [Network] and
    //: Settings.ini are names in the settings file.
    {"<p>",
     QT_TRANSLATE_NOOP("HelpContents",
                       "Up to four copies play one game over TCP. One player picks "
                       "<b>Multiplayer Game</b>, <b>Game Host</b> and <b>Click to host a "
                       "game</b>; the dialog shows the address to give the others. The game "
                       "uses TCP port 101; a host that may not use it (an ordinary user on "
                       "Linux) hosts on port 10101 and says \"Hosting on port 10101\". Every "
                       "other player picks <b>Joining Player</b>, types the host's name or "
                       "address (ADDRESS, or ADDRESS:PORT such as 192.168.1.5:10101 or "
                       "[::1]:10101) and clicks <b>Click to join a hosted game</b>. Without a "
                       "port the game tries 101 and then 10101. A port set as Port in section "
                       "[Network] of Settings.ini is used by every copy instead."),
     "</p>"},
    {"<p>",
     QT_TRANSLATE_NOOP("HelpContents",
                       "When everyone is in the lobby the host presses <b>Start Game</b>, plays "
                       "first, and the turn goes round in the order the players joined. A "
                       "joining player's first turn starts by dragging the counter from its row "
                       "onto a letter square. Moves, words, scores and chat lines show on every "
                       "copy."),
     "</p>"},

    {"<h3>", QT_TRANSLATE_NOOP("HelpContents", "Playing against the computer"), "</h3>"},
    //: Easy, Normal, Hard, Slow and Fast are the choices of the setup dialog's lists.
    {"<p>",
     QT_TRANSLATE_NOOP("HelpContents",
                       "In the Game Setup dialog, beside the mode choice, choose one to three "
                       "opponents, their level (Easy, Normal or Hard) and their pace (Slow, "
                       "Normal or Fast: how long they pause between two moves), and click "
                       "<b>Play against the computer</b>. The game hosts on this computer only "
                       "(on any free port), starts one computer player (glyphbot) for each "
                       "opponent and starts the game as soon as all of them are in the lobby; "
                       "you play first. A box says so when a computer player cannot be started "
                       "or does not join within ten seconds."),
     "</p>"},
    //: "Computer 1", "Computer 2" are the computer players' names, the same in every language.
    {"<p>",
     QT_TRANSLATE_NOOP("HelpContents",
                       "Computer players can also fill the empty seats of a network game: once "
                       "<b>Click to host a game</b> is listening, choose a level beside <b>Add "
                       "computer player</b> and click it. Each click brings one computer player "
                       "(\"Computer 1\", \"Computer 2\", ...) into the lobby, until the lobby is "
                       "full; people can still join the other seats. Press <b>Start Game</b> as "
                       "usual. Computer players end when the host leaves."),
     "</p>"},
    //: The command in <tt> stays as it is; [Computer] and Settings.ini are names in the
    //: settings file.
    {"<p>",
     QT_TRANSLATE_NOOP("HelpContents",
                       "Easy makes the mistakes a person makes; Normal takes the target that "
                       "gives the best word at once; Hard looks ahead over the remaining dice. "
                       "Normal and Hard always play the best word of their rack. A computer "
                       "player can also join any hosted game from a terminal: <tt>glyphbot "
                       "--host ADDRESS[:PORT] --name NAME [--level easy|normal|hard] [--pace "
                       "MS]</tt>; see <tt>man glyphbot</tt>. The opponents, level and pace are "
                       "kept in section [Computer] of Settings.ini."),
     "</p>"},

    {"<h3>", QT_TRANSLATE_NOOP("HelpContents", "The message history and the trace"), "</h3>"},
    //: Network Chat is a caption, View > Show message trace a menu item; ShowMessageTrace,
    //: [View] and Settings.ini are names in the settings file.
    {"<p>",
     QT_TRANSLATE_NOOP("HelpContents",
                       "The box under <b>Network Chat</b> holds the chat and what happens in the "
                       "game. <b>View &gt; Show message trace</b> also shows every network "
                       "message as it is sent (green) and received (black); unchecked, only the "
                       "chat, status and error lines stay. It is off until you choose it; the "
                       "choice applies to the lines already shown and is kept as "
                       "<tt>ShowMessageTrace</tt> in section [View] of Settings.ini."),
     "</p>"},

    {"<h3>", QT_TRANSLATE_NOOP("HelpContents", "Meanings"), "</h3>"},
    {"<p>",
     QT_TRANSLATE_NOOP("HelpContents",
                       "Meanings come from WordNet through the game's own service glyphdefs, "
                       "which the game starts by itself when nothing answers at your own "
                       "address for it (127.B.C.D:8466, from your user id), or when the service "
                       "in use stops answering. Every meaning shown is kept in the definition "
                       "cache and shown from there next time."),
     "</p>"},
};

}  // namespace

// The page is put together afresh on every call, with the translators installed at that moment. A
// string returned earlier doesn't change when the language does, and neither does a window already
// filled with it.
QString rulesHtml() {
    QString html;
    // The order of the rows is the order of the page. The context "HelpContents" has to match the
    // one in the table's marks, or the lookup finds nothing and gives back the English text. The
    // markup on either side is plain ASCII, so it can be read as Latin-1, while the text between
    // may come back in any script.
    for (const Piece& piece : kRules)
        html += QLatin1String(piece.open) +
                QCoreApplication::translate("HelpContents", piece.text) +
                QLatin1String(piece.close);
    // The result is a run of headings, paragraphs and lists without an enclosing html or body
    // element, which Qt's rich text accepts as it is. The first row, for example, gives a
    // level-two heading holding the translated title of the page.
    return html;
}

// The view is created in the initialiser list as a child of the dialog, so the dialog deletes it
// and m_view needs no clean-up. A null parent is allowed here: the window then belongs to its
// creator, and its size isn't limited by a screen.
TextWindow::TextWindow(const QString& title, const QString& html, QWidget* parent)
    : QDialog(parent), m_view(new QTextBrowser(this)) {
    setWindowTitle(title);
    // The dialog doesn't block the other windows, so the rules can stay open beside the game while
    // it is played. This goes together with showNamed(), which uses show() and returns at once
    // instead of waiting for the dialog to end.
    setModal(false);
    // A click on a web link in the page doesn't start the desktop's browser.
    m_view->setOpenExternalLinks(false);
    // The page is set once, here; nothing in this class replaces it later, so the window shows the
    // same text for as long as it exists.
    m_view->setHtml(html);
    // In Qt the standard Close button has the reject role, so a click on it makes the box emit
    // rejected(), not accepted(). That is why only rejected() is connected below.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // close() hides the window but doesn't delete it, because Qt::WA_DeleteOnClose isn't set.
    // showNamed() relies on this: it finds the hidden window again and shows it. Setting that
    // attribute would make each opening after a close build a new window, and would leave a
    // dangling pointer with a caller that had kept the returned one.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    // Created with the dialog as its parent, the layout installs itself there and resizes its
    // widgets with the window. The text view takes the extra height, since a button box keeps to
    // its preferred one.
    auto* box = new QVBoxLayout(this);
    box->addWidget(m_view);
    box->addWidget(buttons);
    // The starting size is measured in widths of the letter M, so it grows with the dialog's font.
    // An M of 10 pixels gives 520 by 400, one of 16 pixels gives 832 by 640.
    const int em = fontMetrics().horizontalAdvance(QLatin1Char('M'));
    QSize size(em * 52, em * 40);
    // The size is held to nine tenths of the space the parent's screen leaves free of panels,
    // width and height each on its own. With 800 by 600 available the limit is 720 by 540, so 832
    // by 640 is cut to 720 by 540 and 520 by 400 stays as it is.
    if (const QScreen* screen = parent ? parent->screen() : nullptr)
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    // This is only the size to start with: the user can still change it, and a reused window isn't
    // sized again by this code.
    resize(size);
}

namespace {

// Finds or creates the window called `name` under `parent`, then brings it to the front. `parent`
// must not be null, because the search runs on it. The title and the page are used only when a
// window is created; for one that already exists they are ignored, although the caller has built
// them by then, so a change of language doesn't reach a window opened before it.
TextWindow* showNamed(QWidget* parent, const QString& name, const QString& title,
                      const QString& html) {
    // Both the type and the object name have to match, and only the parent's own children are
    // searched. A window opened from another widget further down isn't found, so each parent has
    // its own help windows.
    auto* window = parent->findChild<TextWindow*>(name, Qt::FindDirectChildrenOnly);
    if (!window) {
        // The parent owns the new window and deletes it when it goes; nothing here deletes it. As
        // a dialog it is still a window of its own, not drawn inside the parent.
        window = new TextWindow(title, html, parent);
        // The next call finds the window by this name. Without it the search would fail each time,
        // and every opening would add one more window.
        window->setObjectName(name);
    }
    // These three calls run for a new window and a reused one alike. show() brings back one that
    // was closed and does nothing to one already visible, which may be lying behind others; that
    // case needs the two calls after it.
    window->show();
    window->raise();
    // Asks for the keyboard focus as well, so that the page can be scrolled from the keyboard at
    // once. The window system has the last word on whether the request is granted.
    window->activateWindow();
    // The caller gets a pointer it doesn't own, valid only while the parent keeps the window.
    return window;
}

}  // namespace

// Calls for the same parent give the same window, whether it was closed in between or not.
TextWindow* showContents(QWidget* parent) {
    // The object name is the key of the search, so it stays untranslated and has to differ from
    // the one showAbout() uses. With the same name, whichever window was opened first would be
    // shown for both.
    return showNamed(parent, QStringLiteral("frmHelpContents"),
                     QCoreApplication::translate("HelpWindows", "Glyphquest Help"), rulesHtml());
}

// Works as showContents() does, with its own object name and with the page taken from
// about::aboutHtml(). The two windows are separate children and can be open at the same time.
TextWindow* showAbout(QWidget* parent) {
    return showNamed(parent, QStringLiteral("frmAbout"),
                     QCoreApplication::translate("HelpWindows", "About Glyphquest"),
                     about::aboutHtml());
}

}  // namespace helpwindows
