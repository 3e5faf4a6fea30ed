#pragma once

#include <QLabel>
#include <QMouseEvent>

// A picture control of the setup dialog: shows a pixmap stretched to its size and reports a
// click (press and release of the left button inside it).
class ClickablePicture : public QLabel {
    Q_OBJECT
public:
    explicit ClickablePicture(QWidget* parent = nullptr) : QLabel(parent) {
        setScaledContents(true);
    }

signals:
    // The picture was clicked.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) m_pressed = true;
        QLabel::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        const bool click = m_pressed && event->button() == Qt::LeftButton &&
                           rect().contains(event->position().toPoint());
        m_pressed = false;
        QLabel::mouseReleaseEvent(event);
        if (click) emit clicked();
    }

private:
    bool m_pressed = false;
};
