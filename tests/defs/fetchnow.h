#pragma once

#include <QCoreApplication>
#include <QEventLoop>

#include "definitionfetch.h"

// For tests and benchmarks only: one request through the game's own client, waited for here.
// The body, or empty text on any failure (told in `failure` when given).
inline QString fetchNow(const QString& host, const QByteArray& pathAndQuery, int timeoutMs,
                        int capChars, DefinitionFetch::Failure* failure = nullptr) {
    if (!QCoreApplication::instance()) {
        // A benchmark's own main has no application object.
        static int argc = 1;
        static char name[] = "fetchnow";
        static char* argv[] = {name, nullptr};
        static QCoreApplication app(argc, argv);
    }
    DefinitionFetch fetch;
    QEventLoop loop;
    DefinitionFetch::Result result;
    QObject::connect(&fetch, &DefinitionFetch::finished, &loop,
                     [&](const DefinitionFetch::Result& r) {
                         result = r;
                         loop.quit();
                     });
    fetch.start(host, pathAndQuery, QDeadlineTimer(timeoutMs), capChars);
    loop.exec();
    if (failure) *failure = result.failure;
    return result.body;
}
