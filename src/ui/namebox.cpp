/*
 * Fits the text of a name box to the rule in playername and explains what was dropped. fit()
 * replaces the text only when fitting changes it, so when the setText here reports its change and
 * a handler calls fit() again, that inner call finds fitting text and returns false.
 */
#include "namebox.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QToolTip>

#include "setup/playername.h"

namespace namebox {

QString reason(const QString& refused, bool cut) {
    QStringList lines;
    if (!refused.isEmpty()) {
        //: %1 is the characters that were left out of the player's name.
        lines << QCoreApplication::translate(
                     "namebox",
                     "%1 cannot be sent to the other players' copies, so it was left out of "
                     "your name.")
                     .arg(refused);
    }
    if (cut) {
        lines << QCoreApplication::translate("namebox", "A name has at most %1 characters.").arg(playername::MaxLength);
    }
    return lines.join(QLatin1Char('\n'));
}

bool fit(QLineEdit* box) {
    const QString text = box->text();
    const playername::Fitting fit = playername::fit(text);
    if (fit.name == text) return false;
    // The caret keeps its place among the characters that stay.
    const int caret = box->cursorPosition();
    // Fitting the part left of the caret counts its surviving characters: with the caret after 5,
    // one of them refused, before is 4.
    const int before = static_cast<int>(playername::fit(text.left(caret)).name.size());
    box->setText(fit.name);
    // setText leaves the caret at the end, so it is put back afterwards.
    box->setCursorPosition(std::min(before, static_cast<int>(fit.name.size())));
    QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), reason(fit.refused, fit.cut),
                       box);
    return true;
}

}  // namespace namebox
