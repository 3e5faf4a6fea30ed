// A cache hit: from the lookup timer's tick to the page laid out and painted in the panel.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "definitionlookup.h"
#include "dictionaryview.h"
#include "words/cachename.h"

namespace {

QApplication& app() {
    static int argc = 1;
    static char name[] = "defs_cache_hit_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

// A cached page the size of a common word's (CAT's is about 2 KB).
QByteArray typicalPage() {
    QByteArray page = "<TABLE><tr><td><BR>\n<p><b>cat</b> <i>noun</i></p>\n<ol>\n";
    for (int i = 0; i < 10; ++i) {
        page +=
            "<li><i>(true cat)</i> feline mammal usually having thick soft fur and no ability "
            "to roar: domestic cats; wildcats; &quot;a nice cat&quot;</li>\n";
    }
    return page + "</ol>\n<p><small>From WordNet 3.0.</small></p>\n\n";
}

void BM_CacheHitTickToPage(benchmark::State& state) {
    app();
    QTemporaryDir dir;
    GameContext context;
    context.programDir = dir.path();
    QDir().mkdir(cacheFolder(dir.path()));
    QFile file(cacheFilePath(dir.path(), "CAT"));
    file.open(QIODevice::WriteOnly);
    file.write(typicalPage());
    file.close();

    DictionaryView view;
    view.setCacheFolder(cacheFolder(dir.path()));
    view.resize(529, 249);  // 7935 x 3735 layout units
    view.show();
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();  // let the window be exposed
    DefinitionLookup lookup(context);
    lookup.setNavigator([&view](const QString& target) { view.navigate(target); });
    lookup.requestLookup("CAT");
    lookup.lookupTimer().stop();

    for (auto _ : state) {
        // What the timer's tick runs; the view paints each page as it is navigated to.
        lookup.lookupDefinition(lookup.pendingWord());
    }
    if (view.currentTarget() != cacheFilePath(dir.path(), "CAT") ||
        !view.toPlainText().contains("feline")) {
        state.SkipWithError("the cached page was not shown");
    }
}
BENCHMARK(BM_CacheHitTickToPage)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace
