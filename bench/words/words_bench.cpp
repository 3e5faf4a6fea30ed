/*
 * Sets the cost of WordList::loadFile() against a bare read and scan of the same file, and times
 * lookups in a list already loaded. One benchmark interleaves load and baseline to give a ratio,
 * while others time each alone. The lookup benchmarks load before their timed loop, so their
 * figures cover only isInDictionary() and the step to the next word. A list that fails to load
 * ends its benchmark with an error instead of a figure.
 */
#include <benchmark/benchmark.h>

#include <QFile>
#include <QString>
#include <chrono>
#include <cstring>
#include <vector>

#include "words/wordlist.h"

// Loading and looking up the compiled word list (bin/dictionary.dic).

namespace {

const QString dictionaryPath = QStringLiteral(GQ_DICTIONARY_FILE);

// The least any loader must do: read the file whole and find its CR LF pairs.
qsizetype readAndCountLineEnds() {
    QFile file(dictionaryPath);
    // -1 means the file could not be opened; 0 is a valid count, as for an empty file.
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QByteArray content = file.readAll();
    const char* p = content.constData();
    const char* const end = p + content.size();
    qsizetype lineEnds = 0;
    while ((p = static_cast<const char*>(std::memchr(p, '\n', end - p)))) {
        // A line feed counts only after a carriage return, so "a\r\nb\n" gives 1. The first test
        // keeps p[-1] from reading before the buffer when the file starts with a line feed.
        if (p != content.constData() && p[-1] == '\r') ++lineEnds;
        ++p;
    }
    return lineEnds;
}

void BM_ReadAndCountLineEnds(benchmark::State& state) {
    for (auto _ : state) {
        const qsizetype lineEnds = readAndCountLineEnds();
        if (lineEnds < 0) {
            state.SkipWithError("no compiled word list");
            return;
        }
        benchmark::DoNotOptimize(lineEnds);
    }
}
BENCHMARK(BM_ReadAndCountLineEnds)->Unit(benchmark::kMillisecond);

// Both in turn in every iteration, so that both see the same machine load; reports the
// ratio of the load time to the baseline time.
void BM_LoadPerBaseline(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    // The braces matter: a duration without an initialiser would start with an indeterminate
    // value.
    Clock::duration baseline{};
    Clock::duration load{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(readAndCountLineEnds());
        const auto t1 = Clock::now();
        WordList list;
        QString error;
        if (!list.loadFile(dictionaryPath, &error)) {
            state.SkipWithError(error.toStdString().c_str());
            return;
        }
        benchmark::DoNotOptimize(list);
        // The clock is read while the list still exists, so freeing it is left out of the ratio.
        load += Clock::now() - t1;
        baseline += t1 - t0;
    }
    // This divides the totals, so longer iterations weigh more: loads of 40 and 60 over baselines
    // of 10 and 30 give 100 / 40 = 2.5, not the mean of 4 and 2.
    state.counters["load_per_baseline"] =
        std::chrono::duration<double>(load) / std::chrono::duration<double>(baseline);
}
BENCHMARK(BM_LoadPerBaseline)->Unit(benchmark::kMillisecond);

// Unlike the ratio above, the time here includes destroying the list, which happens inside each
// iteration. The counters hold the values of the last load.
void BM_LoadWordList(benchmark::State& state) {
    qsizetype memory = 0;
    qsizetype entries = 0;
    for (auto _ : state) {
        WordList list;
        QString error;
        if (!list.loadFile(dictionaryPath, &error)) {
            state.SkipWithError(error.toStdString().c_str());
            return;
        }
        memory = list.memoryBytes();
        entries = list.count();
        benchmark::DoNotOptimize(list);
    }
    const auto fileSize = static_cast<double>(QFile(dictionaryPath).size());
    state.counters["entries"] = static_cast<double>(entries);
    state.counters["file_bytes"] = fileSize;
    state.counters["memory_bytes"] = static_cast<double>(memory);
    state.counters["memory_per_file_byte"] = static_cast<double>(memory) / fileSize;
}
BENCHMARK(BM_LoadWordList)->Unit(benchmark::kMillisecond);

// Found, missing, first, last and beyond-last words, looked up in turn.
void BM_IsInDictionary(benchmark::State& state) {
    WordList list;
    QString error;
    if (!list.loadFile(dictionaryPath, &error) || list.count() < 2) {
        state.SkipWithError("no compiled word list");
        return;
    }
    // With 5 entries this is index 3, and the middle word below is entry 1. The check for at least
    // 2 entries keeps the index from going negative.
    const qsizetype lastWord = list.count() - 2;  // the very last entry is the empty one
    std::vector<QByteArray> words = {
        list.entry(0).toByteArray(),
        list.entry(lastWord).toByteArray(),
        list.entry(lastWord / 2).toByteArray(),
        QByteArrayLiteral("cat"),
        QByteArrayLiteral("spellchecker"),
        QByteArrayLiteral("quixotic"),
        QByteArrayLiteral("glyphquestx"),
        QByteArrayLiteral("zzzzzzzz"),
        QByteArrayLiteral("aardvarkz"),
        QByteArrayLiteral("Cat"),
        QByteArrayLiteral(""),
        QByteArrayLiteral("~beyond"),
    };
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(list.isInDictionary(QByteArrayView(words[next])));
        // Wraps from the last word to the first, so the reported time is a mean over the whole
        // mix.
        next = next + 1 == words.size() ? 0 : next + 1;
    }
}
BENCHMARK(BM_IsInDictionary);

// The same mix given as text, as Check Word passes it.
void BM_IsInDictionaryText(benchmark::State& state) {
    WordList list;
    QString error;
    if (!list.loadFile(dictionaryPath, &error)) {
        state.SkipWithError("no compiled word list");
        return;
    }
    // Only four words, held as QString so that no text is built inside the timed loop.
    const QStringList words = {QStringLiteral("cat"), QStringLiteral("quixotic"),
                               QStringLiteral("zzzzzzzz"), QStringLiteral("aardvarkz")};
    qsizetype next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(list.isInDictionary(words[next]));
        next = next + 1 == words.size() ? 0 : next + 1;
    }
}
BENCHMARK(BM_IsInDictionaryText);

}  // namespace
