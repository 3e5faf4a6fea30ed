#pragma once

#include <QLabel>
#include <QMimeData>
#include <QString>
#include <functional>
#include <optional>

// What a drag inside the main window carries: the kind of element and its index.
struct DragTag {
    QString kind;  // "imgCounter", "imgPlayerCounter" or "lblMyLetters"
    int index = 0;
};

// The mime type of drags between elements of one window.
inline const QString DragMimeType = QStringLiteral("application/x-glyphquest-element");

// Packs a tag into mime data for a drag.
QMimeData* makeDragMime(const DragTag& tag);
// Reads the tag of a drag, if it is one of ours.
std::optional<DragTag> readDragMime(const QMimeData* mime);

// A label that reports clicks and accepts the window's own drags; used for the board's
// squares and the rack slots.
class DropLabel : public QLabel {
    Q_OBJECT
public:
    explicit DropLabel(QWidget* parent = nullptr);
    // Called with the tag of whatever was dropped here.
    std::function<void(const DragTag&)> onDrop;
    // Called for a left click (press and release on the label).
    std::function<void()> onClick;
    // Called on a press with any button; returns a tag to start a drag with, or nothing.
    std::function<std::optional<DragTag>()> onPress;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool m_pressed = false;
};

// Starts a drag of `tag` from `source`, showing `picture` under the pointer.
void startElementDrag(QWidget* source, const DragTag& tag, const QPixmap& picture);
