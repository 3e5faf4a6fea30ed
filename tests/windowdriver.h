#pragma once
// Driving the game's windows headless, as a player would.

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QTest>

#include "boardwidgets.h"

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

}  // namespace windowdriver
