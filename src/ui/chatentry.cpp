#include "chatentry.h"

#include <QLineEdit>

#include "setup/chatline.h"

namespace chatentry {

void Bound(QLineEdit* entry, std::function<void()> onCut) {
    QObject::connect(entry, &QLineEdit::textChanged, entry,
                     [entry, onCut = std::move(onCut)](const QString& text) {
                         if (text.size() <= ChatLine::MaxLength) return;
                         const int caret = std::min(entry->cursorPosition(), ChatLine::MaxLength);
                         entry->setText(text.left(ChatLine::MaxLength));
                         entry->setCursorPosition(caret);
                         if (onCut) onCut();
                     });
}

}  // namespace chatentry
