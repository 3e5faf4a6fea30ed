// The game's plain state in a long game: what one turn of the rules costs, what a copy of the
// whole state costs, and the memory the record of the game takes, after 10 to 10,000 turns of
// the other three players (five moves, a word and the end of the turn each).
#include <benchmark/benchmark.h>

#include "benchmemory.h"
#include "game/gamerules.h"
#include "game/gamestate.h"

namespace {

// One turn of `seat`: five moves, a word and the turn passed on.
void playTurn(GameState& state, int seat, int turn) {
    for (int die = 0; die < 5; ++die)
        benchmark::DoNotOptimize(gamerules::placeCounter(
            state, seat, static_cast<qint16>(1 + (turn * 5 + die) % 74)));
    benchmark::DoNotOptimize(gamerules::wordPlayed(state, seat, QStringLiteral("CATS"), 16));
    benchmark::DoNotOptimize(gamerules::turnFinished(state, seat, 1 + seat % 3));
}

GameState stateAfter(int turns) {
    GameState state;
    for (int seat = 1; seat < GameState::SeatCount; ++seat)
        gamerules::seatPlayer(state, seat, QStringLiteral("P%1").arg(seat), static_cast<qint16>(seat));
    for (int t = 0; t < turns; ++t) playTurn(state, 1 + t % 3, t);
    return state;
}

// One more turn through the rules, after `turns` turns.
void BM_TurnAfterTurns(benchmark::State& s) {
    GameState state = stateAfter(static_cast<int>(s.range(0)));
    int turn = static_cast<int>(s.range(0));
    s.counters["record_events"] = static_cast<double>(state.record.size());
    for (auto _ : s) {
        playTurn(state, 1 + turn % 3, turn);
        ++turn;
    }
}
BENCHMARK(BM_TurnAfterTurns)->Arg(10)->Arg(1000)->Arg(10000);

// A copy of the whole state (what a saved game or a test takes), after `turns` turns.
void BM_CopyAfterTurns(benchmark::State& s) {
    const GameState state = stateAfter(static_cast<int>(s.range(0)));
    for (auto _ : s) {
        GameState copy = state;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_CopyAfterTurns)->Arg(10)->Arg(1000)->Arg(10000);

// The heap the state of a game of `turns` turns holds, per turn.
void BM_MemoryAfterTurns(benchmark::State& s) {
    const int turns = static_cast<int>(s.range(0));
    double perTurn = 0;
    for (auto _ : s) {
        const double before = benchmemory::heapMegabytes();
        GameState state = stateAfter(turns);
        perTurn = (benchmemory::heapMegabytes() - before) * 1024 * 1024 / turns;
        benchmark::DoNotOptimize(state);
    }
    s.counters["heap_bytes_per_turn"] = perTurn;
}
BENCHMARK(BM_MemoryAfterTurns)->Arg(1000)->Arg(10000)->Iterations(1);

}  // namespace
