/*
 * Measures the word index against loading and searching the plain list, then has BotBrain choose
 * moves and BotPlayer play whole games in this process. Racks, squares and games come from fixed
 * seeds, so every run starts from the same material. The build benchmark loads its own lists; the
 * others share one list and index through Loaded::get(), and each self-played GameModel loads a
 * further list for itself. Medians, maxima and ratios go out as counters, because the library's
 * own figure is the mean time per iteration.
 */
#include <benchmark/benchmark.h>

#include <QtGlobal>
#include <algorithm>
#include <chrono>
#include <random>

#include "benchmemory.h"
#include "bot/boardrack.h"
#include "bot/botplayer.h"
#include "bot/plainsearch.h"
#include "selfplay.h"
#include "bot/wordindex.h"
#include "gamemodel.h"
#include "words/wordlist.h"

// The computer player: its word search, its move decisions and its strength in self-play,
// over the compiled word list (bin/dictionary.dic).

namespace {

using Clock = std::chrono::steady_clock;
const QString dictionaryPath = QStringLiteral(GQ_DICTIONARY_FILE);

// The self-played games step their timers by hand; Qt's note that they cannot start without
// an event loop is expected here.
const bool quietTimers = [] {
    // The handler drops every Qt message in the process, not just the timer note, so a warning
    // from any other Qt code is silent here too. It is installed during static initialization,
    // before a benchmark runs.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return true;
}();

struct Loaded {
    WordList list;
    WordIndex index;
    bool ok = false;
    // The first call loads the list and builds the index, and later calls return the same object,
    // so that cost falls outside the state loops. A failed load leaves `ok` false and the index
    // unbuilt; test `ok` before using the index.
    static Loaded& get() {
        static Loaded loaded = [] {
            Loaded l;
            l.ok = l.list.loadFile(dictionaryPath, nullptr);
            if (l.ok) l.index.build(l.list);
            return l;
        }();
        return loaded;
    }
};

// Takes a copy because nth_element reorders it. An even count gives the upper of the two middle
// values: {4, 1, 3, 2} has index 2 in sorted order, so 3. No values give 0.
double medianOf(std::vector<double> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

using benchmemory::rssMegabytes;

double microseconds(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// Plain load, and load with the index built, in turn in every iteration so both see the
// same machine load.
void BM_IndexBuildPerPlainLoad(benchmark::State& state) {
    Clock::duration plain{};
    Clock::duration indexed{};
    qsizetype memory = 0;
    qsizetype listMemory = 0;
    qsizetype words = 0;
    std::vector<double> builds;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        {
            // The block destroys this list before t1 is taken, so the plain time includes freeing
            // it and the second load does not run with two lists in memory.
            WordList list;
            if (!list.loadFile(dictionaryPath, nullptr)) {
                state.SkipWithError("no compiled word list");
                return;
            }
            benchmark::DoNotOptimize(list);
        }
        const auto t1 = Clock::now();
        WordList list;
        list.loadFile(dictionaryPath, nullptr);
        const auto t2 = Clock::now();
        WordIndex index;
        index.build(list);
        const auto t3 = Clock::now();
        benchmark::DoNotOptimize(index);
        plain += t1 - t0;
        // From t1, so this is the second load plus the build; the line below takes the build
        // alone, from t2.
        indexed += t3 - t1;
        builds.push_back(microseconds(t3 - t2));
        memory = index.memoryBytes();
        listMemory = list.memoryBytes();
        words = index.wordCount();
    }
    // A ratio of the sums over all iterations: 100 ms of plain loads against 130 ms with the index
    // gives 1.3, so the build adds 30 %.
    state.counters["load_with_index_per_plain_load"] =
        std::chrono::duration<double>(indexed) / std::chrono::duration<double>(plain);
    state.counters["index_build_median_ms"] = medianOf(builds) / 1000.0;
    state.counters["index_bytes"] = static_cast<double>(memory);
    state.counters["list_bytes"] = static_cast<double>(listMemory);
    state.counters["indexed_words"] = static_cast<double>(words);
}
BENCHMARK(BM_IndexBuildPerPlainLoad)->Unit(benchmark::kMillisecond);

// One word decision: the best word of a rack of ten board letters (a token in a third).
void BM_BestWord(benchmark::State& state) {
    Loaded& l = Loaded::get();
    if (!l.ok) {
        state.SkipWithError("no compiled word list");
        return;
    }
    std::mt19937 engine(42);
    std::vector<RackTally> racks;
    // Dealt before the timed loop so that only the search is measured. The token goes to i = 0, 3,
    // 6, ..., which is 1366 of the 4096 racks.
    for (int i = 0; i < 4096; ++i) racks.push_back(dealBoardRack(engine, 10, i % 3 == 0));
    std::vector<double> times;
    std::size_t next = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(l.index.best(racks[next]));
        // The clock is read before push_back runs, so growing the vector is not part of the
        // sample, though it does count in the library's own time.
        times.push_back(microseconds(Clock::now() - t0));
        next = (next + 1) % racks.size();
    }
    state.counters["median_us"] = medianOf(times);
    state.counters["max_us"] = *std::max_element(times.begin(), times.end());
}
BENCHMARK(BM_BestWord)->Unit(benchmark::kMicrosecond);

// The plain search over the whole list, for comparison.
void BM_PlainBestWord(benchmark::State& state) {
    Loaded& l = Loaded::get();
    std::mt19937 engine(42);
    // The rack is dealt inside the loop, so dealing is part of this figure, and no rack here holds
    // a token.
    for (auto _ : state) benchmark::DoNotOptimize(plainBestWord(l.list, dealBoardRack(engine, 10, false)));
}
BENCHMARK(BM_PlainBestWord)->Unit(benchmark::kMillisecond);

// One move decision of the hard level: a counter on a letter square, a rack of one to ten
// items, a throw, any die of it to play.
void BM_HardMoveDecision(benchmark::State& state) {
    Loaded& l = Loaded::get();
    if (!l.ok) {
        state.SkipWithError("no compiled word list");
        return;
    }
    std::vector<TurnView> views;
    std::mt19937 engine(9);
    std::uniform_int_distribution<int> square(0, Board::SquareCount - 1);
    std::uniform_real_distribution<double> draw(0.0, 1.0);
    for (int i = 0; i < 200; ++i) {
        TurnView view;
        // Draws again until the square is not a special one.
        do view.position = square(engine);
        while (Board::instance().isSpecial(view.position));
        // Sizes run 1 to 10 and repeat; as 3 and 10 share no factor, every size comes both with
        // and without a token within 30 views.
        view.rack = dealBoardRack(engine, 1 + i % 10, i % 3 == 0);
        for (int& v : view.dice) v = dieValueFromDraw(draw(engine));
        view.currentDie = i % 5;
        const int v = view.dice[static_cast<std::size_t>(view.currentDie)];
        // The die can be played in either direction, which gives two targets; the sort puts them
        // in ascending order whichever way they lie.
        view.targets = {stepAlongTrack(view.position, v), stepAlongTrack(view.position, -v)};
        std::sort(view.targets.begin(), view.targets.end());
        views.push_back(view);
    }
    // One brain serves all iterations, so what its search remembers can carry over from one
    // decision to the next.
    BotBrain hard(l.index, BotLevel::Hard, std::make_shared<TwisterRandom>(3));
    std::vector<double> times;
    std::vector<double> depths;
    std::size_t next = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(hard.chooseTarget(views[next]));
        times.push_back(microseconds(Clock::now() - t0) / 1000.0);
        // Depth reached as a share of the dice still to play, the current one included. With five
        // dice and currentDie 2, three are left: depth 3 gives 1.0, depth 2 about 0.67.
        depths.push_back(hard.lastDepth() * 1.0 / (Dice::Count - views[next].currentDie));
        next = (next + 1) % views.size();
    }
    state.counters["median_ms"] = medianOf(times);
    state.counters["max_ms"] = *std::max_element(times.begin(), times.end());
    double full = 0;
    // Adds 1 for each decision that searched through all its remaining dice.
    for (double d : depths) full += d >= 1.0;
    state.counters["full_depth_share"] = full / static_cast<double>(depths.size());
}
// 400 iterations go through the 200 views exactly twice.
BENCHMARK(BM_HardMoveDecision)->Unit(benchmark::kMillisecond)->Iterations(400);

// Self-play on fixed seeds: games of 20 turns, mean points per turn. For the hard level
// every word it plays is checked against the plain search of its rack.
void BM_Strength(benchmark::State& state) {
    Loaded& l = Loaded::get();
    if (!l.ok) {
        state.SkipWithError("no compiled word list");
        return;
    }
    const auto level = static_cast<BotLevel>(state.range(0));
    const int games = static_cast<int>(state.range(1));
    constexpr int turns = 20;
    double points = 0;
    double played = 0;
    int misses = 0;
    int checks = 0;
    for (auto _ : state) {
        points = 0;
        played = 0;
        for (int g = 0; g < games; ++g) {
            GameContext ctx;
            // The game and the brain have separate seeds, both derived from g, so game g starts
            // from the same two seeds at every level.
            ctx.random = std::make_shared<TwisterRandom>(1000 + g);
            GameModel model(ctx);
            model.wordList().loadFile(dictionaryPath, nullptr);
            BotBrain brain(l.index, level, std::make_shared<TwisterRandom>(5000 + g));
            BotPlayer player(brain);
            model.startSinglePlayerGame(2, QStringLiteral("Bench"));
            const int done = selfPlayTurns(model, player, turns, [&](const SelfPlayStep& step) {
                if (level != BotLevel::Hard) return;
                if (step.action.kind != BotAction::Kind::Check && step.action.kind != BotAction::Kind::Skip) return;
                ++checks;
                // Scores are compared, not words, so another word of equal score is no miss. This
                // full search runs inside the timed loop and is part of the hard level's time.
                const WordChoice plain = plainBestWord(l.list, RackTally::of(model.rack()));
                if (player.plannedWord()->score != plain.score) ++misses;
            });
            points += static_cast<double>(model.row(0).total);
            // Counts the turns really played, as a game may yield fewer than 20; the mean is taken
            // over these.
            played += done;
        }
    }
    state.counters["points_per_turn"] = points / played;
    state.counters["turns"] = played;
    if (level == BotLevel::Hard) {
        state.counters["best_word_checks"] = checks;
        state.counters["best_word_misses"] = misses;
    }
    state.SetLabel(botLevelName(level).toStdString());
}
BENCHMARK(BM_Strength)
    ->Args({static_cast<int>(BotLevel::Easy), 100})
    ->Args({static_cast<int>(BotLevel::Normal), 100})
    ->Args({static_cast<int>(BotLevel::Hard), 50})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// One long self-played game of the hard level: the process's RSS and the racks its search
// remembers at turns 10, 100, 200, ... and at the end, the most it remembered at any move,
// and the points per turn over the game.
void BM_HardLongGameMemory(benchmark::State& state) {
    Loaded& l = Loaded::get();
    if (!l.ok) {
        state.SkipWithError("no compiled word list");
        return;
    }
    const int turns = static_cast<int>(state.range(0));
    for (auto _ : state) {
        GameContext ctx;
        ctx.random = std::make_shared<TwisterRandom>(77);
        GameModel model(ctx);
        model.wordList().loadFile(dictionaryPath, nullptr);
        BotBrain brain(l.index, BotLevel::Hard, std::make_shared<TwisterRandom>(78));
        BotPlayer player(brain);
        model.startSinglePlayerGame(2, QStringLiteral("Bench"));
        int played = 0;
        std::size_t mostRacks = 0;
        // Looks after every step, because the number of remembered racks may peak between the
        // turns reported below.
        const auto watch = [&](const SelfPlayStep&) {
            mostRacks = std::max(mostRacks, brain.rememberedRacks());
        };
        while (played < turns) {
            // Steps to the next reporting turn: from 0 to 10, then 90 more to 100, then 100 at a
            // time. A short stretch is made up in the next one, so 95 is followed by a step of 5.
            const int step = played < 10 ? 10 - played : 100 - played % 100;
            const int done = selfPlayTurns(model, player, std::min(step, turns - played), watch);
            // Without progress the loop would never end.
            if (done == 0) break;
            played += done;
            if (played == 10 || played % 100 == 0) {
                const std::string at = std::to_string(played);
                state.counters["rss_at_" + at + "_MB"] = rssMegabytes();
                state.counters["racks_at_" + at] = static_cast<double>(brain.rememberedRacks());
            }
        }
        state.counters["turns"] = played;
        state.counters["racks_most"] = static_cast<double>(mostRacks);
        state.counters["points_per_turn"] = static_cast<double>(model.row(0).total) / std::max(1.0, static_cast<double>(played));
        // Read while the model, the brain and its remembered racks are still alive, so they count
        // in the figure.
        state.counters["rss_at_end_MB"] = rssMegabytes();
    }
}
BENCHMARK(BM_HardLongGameMemory)->Arg(400)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
