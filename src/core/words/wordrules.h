#pragma once

#include <QtGlobal>

#include "words/rack.h"

// The rules of a played word: how long it may be, when the "x2" token doubles it, and what
// it scores. Scoring, the host's check of a joining player's word and the computer player all
// read them from here.
namespace wordrules {

// The longest word: as many letters as the arranging row has slots (ten).
inline constexpr int LongestWord = Rack::SlotCount - Rack::FirstArrangingSlot;
// The longest word the "x2" token can double: the token takes the row's last slot (nine).
inline constexpr int LongestDoubledWord = LongestWord - 1;

// Whether a word of `length` letters can be played at all (1..LongestWord).
constexpr bool isPlayableLength(int length) { return length >= 1 && length <= LongestWord; }
// Whether the token can double a word of `length` letters.
constexpr bool canDouble(int length) { return length >= 1 && length <= LongestDoubledWord; }

// Points for a word of `length` letters: its square, twice that when `doubled` and the token
// can double a word of that length.
qint16 score(int length, bool doubled);
// Whether `claimed` is what a word of `length` letters can score: its square, or twice that
// when the token can double it.
bool isWordScore(int length, qint16 claimed);

}  // namespace wordrules
