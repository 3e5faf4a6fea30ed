#pragma once

#include <QString>

// What a player's name may be: at most MaxLength characters, each one the wire carries as it
// is. The name box, the roster, the host's check of a joining player's "IAm" and the lobby's
// duplicate check all read the rule from here.
namespace playername {

// The longest name: one that every row and lobby slot shows whole, and whose every message
// stays far inside its kind's bound.
inline constexpr int MaxLength = 32;

// Whether `length` characters are too many for a name.
constexpr bool isTooLong(qsizetype length) { return length > MaxLength; }

// Whether a name may hold `c`: a printable character that the wire's code page (Windows-1252)
// carries unchanged.
bool isCarried(char32_t c);

// `name` as the other copies receive it: each character the code page lacks becomes "?" (a
// character beyond U+FFFF one "?"), and a "§" that would begin a field separator "?".
QString wireForm(const QString& name);

// Whether two names arrive as one name at the other copies.
bool sameOnWire(const QString& a, const QString& b);

// What a name box keeps of `text`.
struct Fitting {
    // The carried characters of `text`, cut to MaxLength.
    QString name;
    // The characters left out for not being carried, each once, in the order they came.
    QString refused;
    // Whether carried characters were left out past MaxLength.
    bool cut = false;
};
Fitting fit(const QString& text);

}  // namespace playername
