#include "setup/playername.h"

#include <QChar>

#include "wire/cp1252.h"
#include "wire/messages.h"

namespace PlayerName {

bool IsCarried(char32_t c) { return QChar::isPrint(c) && Cp1252::carries(c); }

QString WireForm(const QString& name) {
    return Cp1252::decode(Cp1252::encode(wire::SafeText(name)));
}

bool SameOnWire(const QString& a, const QString& b) { return WireForm(a) == WireForm(b); }

Fitting Fit(const QString& text) {
    Fitting out;
    for (const char32_t c : text.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        if (!IsCarried(c)) {
            if (!out.refused.contains(one)) out.refused += one;
        } else if (out.name.size() < MaxLength) {
            out.name += one;
        } else {
            out.cut = true;
        }
    }
    return out;
}

}  // namespace PlayerName
