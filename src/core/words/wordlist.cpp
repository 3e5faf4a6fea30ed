#include "words/wordlist.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The lookup answers what a scan from the first entry answers: it stops at the first entry
// that is not smaller than the word and reports whether that entry equals it. An entry can
// stop the scan only if it is greater than every entry before it (otherwise an earlier,
// greater-or-equal entry would have stopped the scan first), so the scan always stops at one
// of these "records". The records ascend strictly, so the stopping entry is the first record
// not smaller than the word, found by halving. A sorted list is all records, kept as a count.

namespace {

// Ordinal (byte-wise, unsigned) comparison; a proper prefix is smaller.
int compareOrdinal(QByteArrayView a, QByteArrayView b) {
    const qsizetype common = std::min(a.size(), b.size());
    if (common > 0) {
        const int c = std::memcmp(a.data(), b.data(), static_cast<std::size_t>(common));
        if (c != 0) return c;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

// The first sixteen bytes of an entry as a big-endian number, zero-padded. The key never
// decreases as the entry grows in ordinal order, so different keys decide a comparison.
struct PrefixKey {
    quint64 high;
    quint64 low;
};

// Bytes 0..keep-1 of `bytes` as the top of a big-endian number; keep is 0..8.
Q_ALWAYS_INLINE quint64 bigEndianWord(const char* bytes, qsizetype keep) {
    static constexpr quint64 keptBytes[9] = {0,
                                             0xff00000000000000ULL,
                                             0xffff000000000000ULL,
                                             0xffffff0000000000ULL,
                                             0xffffffff00000000ULL,
                                             0xffffffffff000000ULL,
                                             0xffffffffffff0000ULL,
                                             0xffffffffffffff00ULL,
                                             0xffffffffffffffffULL};
    quint64 word;
    std::memcpy(&word, bytes, 8);
    return qFromBigEndian(word) & keptBytes[keep];
}

// -1, 0 or 1 as a is below, equal to or above b; without branches where the compiler can.
Q_ALWAYS_INLINE int compareKeys(PrefixKey a, PrefixKey b) {
#if defined(__SIZEOF_INT128__)
    __extension__ using Wide = unsigned __int128;
    const auto wide = [](PrefixKey k) { return static_cast<Wide>(k.high) << 64 | k.low; };
    return (wide(a) > wide(b)) - (wide(a) < wide(b));
#else
    if (a.high != b.high) return a.high < b.high ? -1 : 1;
    return (a.low > b.low) - (a.low < b.low);
#endif
}

Q_ALWAYS_INLINE PrefixKey prefixKey(const char* entry, qsizetype size, const char* bufferEnd) {
    const qsizetype keepHigh = size < 8 ? size : 8;
    const qsizetype rest = size > 8 ? size - 8 : 0;
    const qsizetype keepLow = rest < 8 ? rest : 8;
    if (bufferEnd - entry >= 16) {
        return {bigEndianWord(entry, keepHigh), bigEndianWord(entry + 8, keepLow)};
    }
    char padded[16] = {};
    std::memcpy(padded, entry, static_cast<std::size_t>(keepHigh + keepLow));
    return {bigEndianWord(padded, keepHigh), bigEndianWord(padded + 8, keepLow)};
}

// std::popcount without a library call where the target has no population-count instruction.
Q_ALWAYS_INLINE int bitCount(quint64 x) {
#if defined(__POPCNT__) || !defined(__GNUC__)
    return std::popcount(x);
#else
    x -= (x >> 1) & 0x5555555555555555ULL;
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0fULL;
    return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
#endif
}

// The CR LF pairs of a 64-byte block: bit k set where block[k] is an LF after a CR. `carry`
// says whether the byte before the block is a CR and is updated for the next block.
Q_ALWAYS_INLINE quint64 lineEndMask(const char* block, quint64& carry) {
    quint64 lf = 0;
    quint64 cr = 0;
#if defined(__SSE2__)
    const __m128i lineFeed = _mm_set1_epi8('\n');
    const __m128i carriageReturn = _mm_set1_epi8('\r');
    auto part = [&](int i) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * i));
        const auto lfBits =
            static_cast<quint32>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lineFeed)));
        const auto crBits =
            static_cast<quint32>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, carriageReturn)));
        lf |= quint64{lfBits} << (16 * i);
        cr |= quint64{crBits} << (16 * i);
    };
    part(0);
    part(1);
    part(2);
    part(3);
#else
    for (int i = 0; i < 64; ++i) {
        lf |= quint64{block[i] == '\n'} << i;
        cr |= quint64{block[i] == '\r'} << i;
    }
#endif
    const quint64 pairs = lf & (cr << 1 | carry);
    carry = cr >> 63;
    return pairs;
}

constexpr qsizetype MaxContentSize = std::numeric_limits<quint32>::max();

QString tooLarge() {
    //: Why the word list cannot be read (follows "cannot be read:").
    return QCoreApplication::translate("WordList", "the file is too large");
}

}  // namespace

bool WordList::loadFile(const QString& path, QString* error) {
    clear();
    auto fail = [&](const QString& reason) {
        if (error) {
            //: %1 is the word list's file, %2 why it cannot be read.
            *error = QCoreApplication::translate("WordList", "The word list %1 cannot be read: %2.")
                         .arg(QDir::toNativeSeparators(path), reason);
        }
        return false;
    };

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return fail(file.errorString());
    const qint64 size = file.size();
    if (size > MaxContentSize) return fail(tooLarge());
    // One buffer of the file's exact size; a file that grew meanwhile is read on to its end.
    QByteArray content(static_cast<qsizetype>(size), Qt::Uninitialized);
    qint64 done = 0;
    while (done < size) {
        const qint64 got = file.read(content.data() + done, size - done);
        if (got <= 0) break;
        done += got;
    }
    if (file.error() != QFileDevice::NoError) return fail(file.errorString());
    content.truncate(static_cast<qsizetype>(done));
    if (!file.atEnd()) {
        content += file.readAll();
        if (file.error() != QFileDevice::NoError) return fail(file.errorString());
        content.squeeze();
    }
    file.close();
    if (content.size() > MaxContentSize) return fail(tooLarge());

    setContent(std::move(content));
    return true;
}

void WordList::clear() {
    m_content = QByteArray();
    m_starts = {};
    m_index = {};
    m_leadingRecords = 0;
}

void WordList::setContent(QByteArray content) {
    clear();
    if (content.isEmpty() || content.size() > MaxContentSize) return;
    m_content = std::move(content);
    splitEntries();
    findRecords();
}

void WordList::splitEntries() {
    const char* const begin = m_content.constData();
    const auto size = static_cast<std::size_t>(m_content.size());

    // Block by block: a bit mask of the CR LF pairs (bit set at the LF), and the offsets after
    // them written eight at a time whether or not there are that many, so that the loop does
    // not branch on each line.
    constexpr std::size_t block = 64;
    m_starts.resize(size / 8 + block);
    m_starts[0] = 0;
    std::size_t count = 1;
    quint64 carriedCr = 0;  // whether the previous block ended with a CR
    std::size_t offset = 0;
    auto addLineEnds = [&](quint64 lineEnds) {
        if (m_starts.size() - count < block) m_starts.resize(2 * m_starts.size());
        quint32* const out = m_starts.data() + count;
        const auto base = static_cast<quint32>(offset + 1);
        const int found = bitCount(lineEnds);
        for (int k = 0; k < 8; ++k) {
            out[k] = base + static_cast<quint32>(std::countr_zero(lineEnds));
            lineEnds &= lineEnds - 1;
        }
        for (int k = 8; k < found; ++k) {
            out[k] = base + static_cast<quint32>(std::countr_zero(lineEnds));
            lineEnds &= lineEnds - 1;
        }
        count += static_cast<std::size_t>(found);
    };
    for (; size - offset >= block; offset += block) {
        addLineEnds(lineEndMask(begin + offset, carriedCr));
    }
    if (offset < size) {
        char tail[block] = {};
        std::memcpy(tail, begin + offset, size - offset);
        addLineEnds(lineEndMask(tail, carriedCr));
    }

    m_starts.resize(count);
    if (m_starts.capacity() - count > count / 16) m_starts.shrink_to_fit();
}

void WordList::findRecords() {
    const char* const begin = m_content.constData();
    const char* const end = begin + m_content.size();
    const quint32* const starts = m_starts.data();
    const auto count = static_cast<quint32>(m_starts.size());
    auto entryEnd = [&](quint32 i) { return i + 1 < count ? begin + starts[i + 1] - 2 : end; };

    // Entry 0 always is a record; the loop keeps the greatest entry so far as `maximum`.
    QByteArrayView maximum(begin, entryEnd(0) - begin);
    PrefixKey maximumKey = prefixKey(begin, maximum.size(), end);
    quint32 leading = 1;
    for (quint32 i = 1; i < count; ++i) {
        const char* const start = begin + starts[i];
        const qsizetype size = entryEnd(i) - start;
        const PrefixKey key = prefixKey(start, size, end);
        const int order = compareKeys(key, maximumKey);
        if (order < 0 || (order == 0 && compareOrdinal({start, size}, maximum) <= 0)) continue;
        if (i == leading) {
            ++leading;
        } else {
            m_index.push_back(i);
        }
        maximum = QByteArrayView(start, size);
        maximumKey = key;
    }
    m_leadingRecords = leading;
    m_index.shrink_to_fit();
}

bool WordList::isInDictionary(QByteArrayView word) const {
    auto before = [this](quint32 i, QByteArrayView w) { return compareOrdinal(entry(i), w) < 0; };
    quint32 stop;
    if (m_leadingRecords > 0 && !before(m_leadingRecords - 1, word)) {
        // Entries 0..m_leadingRecords-1 ascend: find the first one not smaller than the word.
        quint32 low = 0;
        quint32 high = m_leadingRecords - 1;
        while (low < high) {
            const quint32 middle = low + (high - low) / 2;
            if (before(middle, word)) {
                low = middle + 1;
            } else {
                high = middle;
            }
        }
        stop = low;
    } else {
        const auto found = std::lower_bound(m_index.begin(), m_index.end(), word, before);
        if (found == m_index.end()) return false;
        stop = *found;
    }
    return compareOrdinal(entry(stop), word) == 0;
}

bool WordList::isInDictionary(const QString& word) const {
    return isInDictionary(QByteArrayView(word.toLatin1()));
}

qsizetype WordList::count() const { return static_cast<qsizetype>(m_starts.size()); }

QByteArrayView WordList::entry(qsizetype i) const {
    const auto at = static_cast<std::size_t>(i);
    const qsizetype start = m_starts[at];
    const qsizetype stop =
        at + 1 < m_starts.size() ? qsizetype{m_starts[at + 1]} - 2 : m_content.size();
    return QByteArrayView(m_content.constData() + start, stop - start);
}

qsizetype WordList::memoryBytes() const {
    return m_content.capacity() +
           static_cast<qsizetype>((m_starts.capacity() + m_index.capacity()) * sizeof(quint32));
}
