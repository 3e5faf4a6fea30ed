/*
 * Applies the name rules by passing text through the code page.
 */
#include "setup/playername.h"

#include <QChar>

#include "wire/cp1252.h"
#include "wire/messages.h"

namespace playername {

bool isCarried(char32_t c) { return QChar::isPrint(c) && cp1252::carries(c); }

QString wireForm(const QString& name) {
    return cp1252::decode(cp1252::encode(wire::safeText(name)));
}

bool sameOnWire(const QString& a, const QString& b) { return wireForm(a) == wireForm(b); }

Fitting fit(const QString& text) {
    Fitting out;
    // Walks whole code points, so a character made of two UTF-16 units is refused as one.
    for (const char32_t c : text.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        if (!isCarried(c)) {
            if (!out.refused.contains(one)) out.refused += one;
        } else if (out.name.size() < MaxLength) {
            out.name += one;
        } else {
            // The loop goes on after the name is full, so refused characters further along are
            // still collected.
            out.cut = true;
        }
    }
    return out;
}

}  // namespace playername
