// The dictionary panel's reply rules on any reply: the kind and the cut follow the game's
// literal rules (written out here once more with plain string searches), and escaped text
// holds no markup.
#include <string>

#include "fuzzinput.h"
#include "words/definitionpage.h"

namespace {

using definitionpage::ReplyKind;

// Positions count from 1 and 0 means absent, which the arithmetic in cut() relies on. The search
// is case-sensitive.
size_t inStr(const std::u16string& text, std::u16string_view needle) {
    const size_t at = text.find(needle);
    return at == std::u16string::npos ? 0 : at + 1;
}

// Both cuts keep or drop the "<" they find: "ab<a>c<BR>d" gives p = 3 and q = 7, so "ab<" and
// "BR>d" join to "ab<BR>d". With neither tag present, p and q are 0 and the text stays whole.
std::u16string cut(const std::u16string& reply) {
    const size_t start = inStr(reply, u"<TABLE>");
    const size_t end = inStr(reply, u"</TABLE>");
    std::u16string text = reply;
    // The opening tag stays and the closing one goes. A closing tag ahead of the opening one
    // leaves the reply uncut.
    if (start != 0 && end > start) text = reply.substr(start - 1, end - start);
    const size_t p = inStr(text, u"<a");
    const size_t q = inStr(text, u"<BR>");
    // Left(text, p) & Right(text, Len(text) - q)
    return text.substr(0, p) + text.substr(q);
}

ReplyKind kind(const std::u16string& reply) {
    if (reply.empty() || reply.size() > 32767) return ReplyKind::Null;
    // Tested before the table, so a reply holding both counts as NoEntry.
    if (inStr(reply, u"No entry found for ") != 0) return ReplyKind::NoEntry;
    if (inStr(reply, u"<TABLE>") != 0 && inStr(reply, u"</TABLE>") != 0)
        return ReplyKind::Definition;
    return ReplyKind::Invalid;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const uint8_t mode = in.byte();
    const std::string_view rest = in.rest();
    QString reply;
    if (mode & 1) {
        reply = QString::fromUtf8(rest.data(), static_cast<qsizetype>(rest.size()));
    } else {
        reply = QString::fromLatin1(rest.data(), static_cast<qsizetype>(rest.size()));
    }
    // From 820 characters on, 40 copies exceed 32767 (820 * 40 = 32800).
    if (mode & 2) reply = reply.repeated(40);  // past the longest reply now and then
    const std::u16string plain(reinterpret_cast<const char16_t*>(reply.utf16()),
                               static_cast<size_t>(reply.size()));

    FUZZ_CHECK(definitionpage::classifyReply(reply) == kind(plain));
    FUZZ_CHECK(definitionpage::replyLength(reply) == (reply.size() > 32767 ? 0 : reply.size()));
    const QString shown = definitionpage::cutDefinition(reply);
    FUZZ_CHECK(shown == QString::fromStdU16String(cut(plain)));

    const QString word = reply.left(300);
    const QString escaped = definitionpage::escapeHtml(word);
    // "&" is not tested here because the escapes themselves begin with it; the round trip below
    // covers it.
    for (const QChar c : escaped) FUZZ_CHECK(c != '<' && c != '>' && c != '"' && c != '\'');
    QString back = escaped;
    // "&amp;" must be undone last: a typed "&lt;" is escaped to "&amp;lt;" and would otherwise end
    // up as "<".
    back.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&#39;"), QLatin1String("'"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
    FUZZ_CHECK(back == word);
    const QString page = definitionpage::noEntryPage(word, QStringLiteral("WordNet"));
    FUZZ_CHECK(page.startsWith(QStringLiteral("<HTML><I><b>There is no entry for ") + escaped +
                               QStringLiteral("</b><BR>")));
    // Even a word such as "<TABLE></TABLE>" must not make the page pass for a definition.
    FUZZ_CHECK(definitionpage::classifyReply(page) != ReplyKind::Definition);
    return 0;
}
