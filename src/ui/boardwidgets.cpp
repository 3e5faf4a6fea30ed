/*
 * Carries drags between the main window's elements as text in a private mime type, and gives
 * labels callbacks for presses, clicks and drops. A press asks onPress for a tag; with one a drag
 * starts, without one the press may become a click. The receiving label reads the tag back and
 * hands it to onDrop.
 */
#include "boardwidgets.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMouseEvent>

QMimeData* makeDragMime(const DragTag& tag) {
    auto* mime = new QMimeData;
    // Tag lblMyLetters with index 3 travels as "lblMyLetters/3".
    mime->setData(DragMimeType, (tag.kind + QLatin1Char('/') + QString::number(tag.index)).toUtf8());
    return mime;
}

std::optional<DragTag> readDragMime(const QMimeData* mime) {
    if (!mime || !mime->hasFormat(DragMimeType)) return std::nullopt;
    const QString text = QString::fromUtf8(mime->data(DragMimeType));
    const qsizetype slash = text.lastIndexOf(QLatin1Char('/'));
    // Refuses text without a slash or with an empty kind, such as "/3".
    if (slash <= 0) return std::nullopt;
    bool ok = false;
    const int index = text.mid(slash + 1).toInt(&ok);
    if (!ok) return std::nullopt;
    return DragTag{text.left(slash), index};
}

void startElementDrag(QWidget* source, const DragTag& tag, const QPixmap& picture) {
    auto* drag = new QDrag(source);
    drag->setMimeData(makeDragMime(tag));
    if (!picture.isNull()) {
        drag->setPixmap(picture);
        drag->setHotSpot(QPoint(picture.width() / 2, picture.height() / 2));
    }
    // Returns only when the drag has ended.
    drag->exec(Qt::MoveAction);
}

DropLabel::DropLabel(QWidget* parent) : QLabel(parent) {
    setAcceptDrops(true);
    setTextFormat(Qt::PlainText);
}

void DropLabel::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
    if (onPress) {
        if (auto tag = onPress()) {
            // Cleared before the drag, so that a later release does not count as a click.
            m_pressed = false;
            startElementDrag(this, *tag, grab());
            return;
        }
    }
    QLabel::mousePressEvent(event);
}

void DropLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->pos());
    m_pressed = false;
    if (click && onClick) onClick();
    QLabel::mouseReleaseEvent(event);
}

void DropLabel::dragEnterEvent(QDragEnterEvent* event) {
    if (readDragMime(event->mimeData())) event->acceptProposedAction();
}

void DropLabel::dragMoveEvent(QDragMoveEvent* event) {
    if (readDragMime(event->mimeData())) event->acceptProposedAction();
}

void DropLabel::dropEvent(QDropEvent* event) {
    const auto tag = readDragMime(event->mimeData());
    if (!tag) return;
    event->acceptProposedAction();
    if (onDrop) onDrop(*tag);
}
