#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

class Rack;

// The items of a rack as counts, whatever slots they lie in: letters A..Z and "x2" tokens.
struct RackTally {
    static constexpr int LetterKinds = 26;
    static constexpr int Token = 26;  // item number of the double-word token

    std::array<quint8, LetterKinds> letters{};
    quint8 tokens = 0;

    // The items of every slot 0..19 of `rack`.
    static RackTally of(const Rack& rack);
    // Item number of a slot text ("A".."Z" give 0..25, "x2" gives Token), or -1.
    static int itemOf(const QString& text);

    int letterCount() const;
    int items() const { return letterCount() + tokens; }
    int count(int item) const { return item == Token ? tokens : letters[static_cast<std::size_t>(item)]; }
    void add(int item);
    void remove(int item);
    // A number that tells tallies apart (equal tallies give equal keys).
    quint64 key() const;
};

// The key part that one item adds to RackTally::key and to word signatures.
quint64 itemKey(int item);
