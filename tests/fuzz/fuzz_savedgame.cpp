// The saved game's reader on any file: it never fails on its input, a game it reads writes
// back to bytes that read as the same game, and a refusal always says why.
#include <QByteArray>

#include "fuzzinput.h"
#include "game/savedgame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const SavedGameRead read = readSavedGame(bytes);
    if (!read.game) {
        FUZZ_CHECK(read.problem != SavedGameProblem::None);
        FUZZ_CHECK(!read.reason.isEmpty());
        return 0;
    }
    FUZZ_CHECK(read.problem == SavedGameProblem::None);
    FUZZ_CHECK(!read.game->players.isEmpty() && read.game->players.size() <= 4);
    const SavedGameRead again = readSavedGame(read.game->toJson());
    FUZZ_CHECK(again.game.has_value());
    FUZZ_CHECK(*again.game == *read.game);
    return 0;
}
