#pragma once
// The memory figures the benchmarks report as counters.

#include <malloc.h>

#include <QByteArray>
#include <QFile>

namespace benchmemory {

// The resident set of this process in MiB (0 when /proc cannot tell).
inline double rssMegabytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ')[0].toDouble() / 1024;
    return 0;
}

// The heap in use in MiB, as the C library counts it.
inline double heapMegabytes() {
    return static_cast<double>(mallinfo2().uordblks) / (1024 * 1024);
}

}  // namespace benchmemory
