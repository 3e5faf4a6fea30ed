/*
 * Caps a chat entry by watching its text changes and cutting whatever exceeds chatline::MaxLength.
 */
#include "chatentry.h"

#include <QLineEdit>

#include "setup/chatline.h"

namespace chatentry {

void bound(QLineEdit* entry, std::function<void()> onCut) {
    QObject::connect(entry, &QLineEdit::textChanged, entry,
                     [entry, onCut = std::move(onCut)](const QString& text) {
                         if (text.size() <= chatline::MaxLength) return;
                         const int caret = std::min(entry->cursorPosition(), chatline::MaxLength);
                         // This emits textChanged again, but the nested call finds the text short
                         // enough and returns.
                         entry->setText(text.left(chatline::MaxLength));
                         entry->setCursorPosition(caret);
                         if (onCut) onCut();
                     });
}

}  // namespace chatentry
