#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QFrame;
class QKeyEvent;
class QWidget;
class MainWindow;
class MainWindowView;

// Playing a turn from the keyboard while the board has the focus (the mouse works as before):
// Space or R rolls; the arrow keys step through the squares the counter may go to (every
// letter square when a joining player puts its counter on the board) and Enter moves there;
// a typed letter, or 2 for the "x2" token, goes from the rack into the word row and Backspace
// sends the last one back. Check Word, Play Word and Skip have their Alt mnemonics.
class KeyboardPlay : public QObject {
    Q_OBJECT
public:
    KeyboardPlay(MainWindow& window, const MainWindowView& view);

    // The square chosen with the arrow keys, or -1.
    int cursor() const { return m_cursor; }
    // The ring round the board, shown while the board has the focus.
    QWidget* focusRing() const;
    // The focus place of the board (first in the window's focus order).
    QWidget* board() const { return m_board; }
    // Handles one key as the board would; whether it was used.
    bool handleKey(QKeyEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<int> choices() const;
    void step(int delta);
    bool choose();
    bool type(const QString& item);
    bool sendBack();
    void showCursor();
    bool boardHasFocus() const;

    MainWindow& m_window;
    const MainWindowView& m_view;
    QWidget* m_board;  // the window's client area: the keys reach it from the board's controls
    QFrame* m_ring = nullptr;
    QPointer<QFrame> m_focusRing;  // round the board while it has the focus
    int m_cursor = -1;
    QList<int> m_placed;  // word row slots filled by typing, oldest first
};
