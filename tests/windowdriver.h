#pragma once
// Driving the game's windows headless, as a player would.

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QTest>

#include "boardwidgets.h"
#include "closedport.h"
#include "eventwait.h"
#include "gamemodel.h"

// Stops the calling test function when a helper it called has failed.
#define CHECKED(call)                           \
    do {                                        \
        call;                                   \
        if (QTest::currentTestFailed()) return; \
    } while (false)

namespace windowdriver {

// Writes `bytes` as the whole content of `path`.
inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Sends a drop of `tag` onto `target`, as the end of a drag inside a window does.
inline void dropOn(QWidget* target, const DragTag& tag) {
    QMimeData* mime = makeDragMime(tag);
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    delete mime;
}

// Clicks an option button on its caption, where a player would.
inline void clickOption(QWidget* option) {
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
}

using eventwait::waitUntil;

// Runs the rest of the dice roll at once: the same ticks its 25 ms timer would run, without
// the wait. Tests that follow the game's own pace wait on the timer instead.
inline void finishRoll(GameModel& model) {
    for (int guard = 0; model.rolling() && guard < 100000; ++guard) model.roll().tick();
    QVERIFY(!model.rolling());
}

// Runs the rest of the letter flight at once, tick by tick, as its 1 ms timer would.
inline void finishFlight(GameModel& model) {
    for (int guard = 0; model.flightRunning() && guard < 100000; ++guard) model.letterFlight().tick();
    QVERIFY(!model.flightRunning());
}

using closedport::ClosedPort;

}  // namespace windowdriver

// QVERIFY of `expr` once it holds, processing events until then (at most `ms` milliseconds).
#define WAIT_VERIFY(expr, ms) \
    QVERIFY2(windowdriver::waitUntil([&] { return bool(expr); }, (ms)), #expr)

// QVERIFY2 of `expr` with `message` once it holds, processing events until then.
#define WAIT_VERIFY2(expr, message, ms) \
    QVERIFY2(windowdriver::waitUntil([&] { return bool(expr); }, (ms)), message)

// QCOMPARE of `actual` and `expected` once they are equal, processing events until then (at
// most `ms` milliseconds).
#define WAIT_COMPARE(actual, expected, ms)                                     \
    do {                                                                       \
        windowdriver::waitUntil([&] { return (actual) == (expected); }, (ms)); \
        QCOMPARE(actual, expected);                                            \
    } while (false)
