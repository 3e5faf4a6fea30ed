#pragma once

#include <QList>
#include <QObject>
#include <QPoint>

class QWidget;

// Keeps a window over the middle of another while a window manager places that other one:
// each time it moves (its first placement included) the window is centred over it again,
// until the player moves the window somewhere else or it is hidden.
class CentredOver : public QObject {
    Q_OBJECT
public:
    // Centres `window` over `over` now and follows `over` from here on; owned by `window`.
    CentredOver(QWidget& window, QWidget& over);

    // Whether the window still follows its main window.
    bool following() const { return m_following; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void centre();
    bool movedByPlayer() const;

    QWidget& m_window;
    QWidget& m_over;
    QList<QPoint> m_placedAt;  // every place the window was put
    bool m_following = true;
};
