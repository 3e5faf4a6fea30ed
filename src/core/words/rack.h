#pragma once

#include <QString>
#include <array>

// The local player's twenty rack slots: 0..9 the collected row, 10..19 the arranging row.
// A slot holds empty text, one upper-case letter, or the double-word token "x2".
class Rack {
public:
    static constexpr int SlotCount = 20;
    static constexpr int FirstArrangingSlot = 10;
    static constexpr int DoubleWordSlot = 19;

    // What a drop of one slot's content onto another did.
    enum class DropResult {
        Ignored,  // source not a rack slot or empty, or target occupied: nothing changes
        Refused,  // the token may not go there; nothing moves but Play Word is disabled
        Moved,    // content moved; Play Word is disabled
    };

    // The content of slot i (0..19).
    const QString& slot(int i) const { return m_slots[static_cast<std::size_t>(i)]; }
    // Replaces the content of slot i.
    void setSlot(int i, const QString& text) { m_slots[static_cast<std::size_t>(i)] = text; }

    // First empty slot of the collected row, or -1 when 0..9 are all occupied.
    int getFreeRackSlot() const;
    // Number of occupied slots among 0..19, tokens included.
    int countRackLetters() const;
    // The word in slots 10..19: tokens skipped, one space per empty slot, outer spaces cut.
    QString getArrangedWord() const;
    // Whether slot 19 holds the double-word token.
    bool isDoubled() const;
    // Applies the drop rules for dragging slot `from` onto slot `to` (both 0..19).
    DropResult drop(int from, int to);
    // Empties the arranging row (slots 10..19).
    void clearArrangingRow();

    bool operator==(const Rack&) const = default;

private:
    std::array<QString, SlotCount> m_slots;
};

// The double-word token text.
inline const QString DoubleWordToken = QStringLiteral("x2");
