#pragma once

#include "bot/wordindex.h"

class WordList;

// The best word of a rack by the plainest means: every entry of the list in turn, kept when
// the rack spells it within the arranging row and the list accepts it; the highest score
// wins, the earliest entry among equals. Slow; the reference the index is measured against.
WordChoice plainBestWord(const WordList& list, const RackTally& rack);
