/*
 * Reads single fields of a message as checked values and throws ReceiveFailure, with a step name
 * and description, when one is missing or unfit. The numeric getters go through number(), which
 * gets its text from text(), so a missing field is reported before a malformed one.
 */
#include "receivefields.h"

namespace {
// Keeps a long field from swelling the error text: 41 characters become the first 40 plus three
// dots.
QString shortened(const QString& text) {
    constexpr int kMax = 40;
    return text.size() <= kMax ? text : text.left(kMax) + QStringLiteral("...");
}
}  // namespace

QString ReceiveFields::step(const QString& what) const {
    return m_role + QLatin1Char('.') + m_message.keyword() + QLatin1Char('.') + what;
}

void ReceiveFields::fail(const QString& what, const QString& description) const {
    throw ReceiveFailure{step(what), description};
}

QString ReceiveFields::text(int n, const QString& what) const {
    const std::optional<QString> f = m_message.field(n);
    if (!f)
        fail(what, QStringLiteral("Field %1 (%2) is missing from the message.").arg(n).arg(what));
    // fail() throws, so `f` holds a value here.
    return *f;
}

qint64 ReceiveFields::number(int n, const QString& what, qint64 min, qint64 max,
                             const char* type) const {
    const QString t = text(n, what);
    const std::optional<qint64> v = wire::ParseNumber(t, min, max);
    if (!v)
        fail(what, QStringLiteral("Field %1 (%2) \"%3\" is not a %4 whole number.")
                       .arg(n)
                       .arg(what, shortened(t), QLatin1String(type)));
    return *v;
}

qint16 ReceiveFields::square(int n) const {
    const QString what = QStringLiteral("square");
    // Checked in two steps so that the description fits the failure: 40000 is reported as not a
    // 16-bit number, 76 as outside the board's range.
    const qint64 v = number(n, what, -32768, 32767, "16-bit");
    if (v < 0 || v > 75) fail(what, QStringLiteral("Square index %1 is outside 0..75.").arg(v));
    return static_cast<qint16>(v);
}

qint16 ReceiveFields::counterColour(int n) const {
    const QString what = QStringLiteral("counter colour");
    const qint64 v = number(n, what, -32768, 32767, "16-bit");
    if (!isCounterColour(static_cast<int>(v)))
        fail(what, QStringLiteral("Counter colour %1 has no counter picture (1..6).").arg(v));
    // The cast loses nothing, as number() was given the 16-bit bounds.
    return static_cast<qint16>(v);
}

qint16 ReceiveFields::score(int n) const {
    return static_cast<qint16>(number(n, QStringLiteral("score"), -32768, 32767, "16-bit"));
}

ColourValue ReceiveFields::chatColour(int n) const {
    const QString what = QStringLiteral("chat colour");
    const qint64 v = number(n, what, -2147483648LL, 2147483647LL, "32-bit");
    // 16777215 is the largest value accepted; 16777216 and -1 fit 32 bits but fail here.
    if (v < 0 || v > 0xFFFFFF)
        fail(what, QStringLiteral("Chat colour %1 is not a colour value (0..16777215).").arg(v));
    return static_cast<ColourValue>(v);
}

ScoreTotal ReceiveFields::total(ScoreTotal old, int add) const { return AddToTotal(old, add); }
