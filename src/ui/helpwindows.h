#pragma once

#include <QDialog>
#include <QString>

class QTextBrowser;

// Help > Contents and Help > About: one text window each, not modal, reused once opened.
namespace helpwindows {

// The rules of the game as HTML: the end of a game ("Play to"), whose turn it is and the
// standings, moving, special squares, rack and token, scoring, the keyboard, network play,
// computer players (level and pace) and the message trace.
QString rulesHtml();

// A window that shows one HTML page; scrolls, and follows the window's size.
class TextWindow : public QDialog {
    Q_OBJECT
public:
    TextWindow(const QString& title, const QString& html, QWidget* parent);
    // The page's text view.
    QTextBrowser* view() const { return m_view; }

private:
    QTextBrowser* m_view;
};

// Shows (creating on first use) the rules window, a child of `parent`.
TextWindow* showContents(QWidget* parent);
// Shows (creating on first use) the About window, a child of `parent`.
TextWindow* showAbout(QWidget* parent);

}  // namespace helpwindows
