// The Windows-1252 codec: any bytes decode and encode back exactly; any text encodes to one
// byte per character, the code page's own byte or "?".
#include <array>

#include "cp1252.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = cp1252::decode(bytes);
    FUZZ_CHECK(text.size() == bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        FUZZ_CHECK(text[i].unicode() == cp1252::toUnicode(static_cast<unsigned char>(bytes[i])));
    FUZZ_CHECK(cp1252::encode(text) == bytes);

    // The same input as UTF-16 text (lone surrogates included).
    std::array<int, 65536> byteOf;
    byteOf.fill(-1);
    for (int b = 0; b < 256; ++b) {
        const char16_t c = cp1252::toUnicode(static_cast<unsigned char>(b));
        FUZZ_CHECK(byteOf[c] < 0);  // one character per byte, no two bytes alike
        byteOf[c] = b;
    }
    QString units(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
    for (size_t i = 0; i < size / 2; ++i)
        units[i] = QChar(char16_t(data[2 * i] | data[2 * i + 1] << 8));
    const QByteArray encoded = cp1252::encode(units);
    qsizetype at = 0;
    for (qsizetype i = 0; i < units.size(); ++i, ++at) {
        FUZZ_CHECK(at < encoded.size());
        if (units[i].isHighSurrogate() && i + 1 < units.size() && units[i + 1].isLowSurrogate()) {
            FUZZ_CHECK(encoded[at] == '?');
            ++i;
            continue;
        }
        const int b = byteOf[units[i].unicode()];
        FUZZ_CHECK(static_cast<unsigned char>(encoded[at]) == (b < 0 ? '?' : b));
    }
    FUZZ_CHECK(at == encoded.size());
    return 0;
}
