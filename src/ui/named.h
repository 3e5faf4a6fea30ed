#pragma once

#include <QString>

// `widget` with the object name `name` (by which tests and accessibility find it), so that a
// control is made, named and kept in one expression.
template <typename W>
W* named(W* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}
