/*
 * Sorts the text a definitions service returns, cuts the useful part out of it, and builds the
 * HTML pages that stand in when there is no definition. classifyReply decides which case applies,
 * and cutDefinition is meant for replies it sorts as Definition. The page builders share
 * problemPage, and pass the words, hosts and service names they insert through escapeHtml. Nothing
 * is kept between calls, and each page takes its wording from the translation active when it is
 * built.
 */
#include "words/definitionpage.h"

#include <QCoreApplication>

namespace definitionpage {

namespace {

const QString kTableOpen = QStringLiteral("<TABLE>");
const QString kTableClose = QStringLiteral("</TABLE>");
const QString kLinkOpen = QStringLiteral("<a");
const QString kLineBreak = QStringLiteral("<BR>");
const QString kNoEntry = QStringLiteral("No entry found for ");

// 1-based position of the first `needle` in `text`, 0 when absent.
int inStr(const QString& text, const QString& needle) {
    // indexOf gives -1 when nothing is found, so adding 1 yields both the 1-based position and the
    // 0 for absent.
    return static_cast<int>(text.indexOf(needle, 0, Qt::CaseSensitive)) + 1;
}

}  // namespace

int replyLength(const QString& reply) {
    return reply.size() > MaxReplyLength ? 0 : static_cast<int>(reply.size());
}

ReplyKind classifyReply(const QString& reply) {
    // Tested first, so a reply of 32,768 characters is Null even if it holds a complete table.
    if (replyLength(reply) == 0) return ReplyKind::Null;
    if (reply.contains(kNoEntry)) return ReplyKind::NoEntry;
    // Only the presence of both tags is tested, not their order; cutDefinition deals with a
    // closing tag that comes first.
    if (inStr(reply, kTableOpen) != 0 && inStr(reply, kTableClose) != 0) {
        return ReplyKind::Definition;
    }
    return ReplyKind::Invalid;
}

QString cutDefinition(const QString& reply) {
    const int start = inStr(reply, kTableOpen);
    const int end = inStr(reply, kTableClose);
    QString text = reply;
    // The positions are 1-based while mid counts from 0, hence start - 1. For "x<TABLE>y</TABLE>",
    // start is 2 and end is 10, so mid(1, 8) gives "<TABLE>y".
    if (start != 0 && end > start) text = reply.mid(start - 1, end - start);

    const int p = inStr(text, kLinkOpen);
    const int q = inStr(text, kLineBreak);
    // left(p) still includes the '<' of "<a", and the right part begins just after the '<' of
    // "<BR>", so the two halves join into a whole "<BR>". For "A<a>b</a><BR>C", p is 2 and q is
    // 10: "A<" + "BR>C" gives "A<BR>C". When both are absent, p and q are 0 and the text comes
    // back unchanged.
    return text.left(p) + text.right(text.size() - q);
}

QString escapeHtml(const QString& text) {
    QString out;
    out.reserve(text.size());
    // A single pass over the input, so the '&' of an entity just written is never escaped again.
    for (const QChar c : text) {
        switch (c.unicode()) {
            case '&':
                out += QLatin1String("&amp;");
                break;
            case '<':
                out += QLatin1String("&lt;");
                break;
            case '>':
                out += QLatin1String("&gt;");
                break;
            case '"':
                out += QLatin1String("&quot;");
                break;
            case '\'':
                out += QLatin1String("&#39;");
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Both values go into one arg call, which fills %1 and %2 together; with two chained calls, a word
// containing "%2" would have the service name put inside it.
QString waitingPage(const QString& word, const QString& serviceName) {
    //: Shown in the Dictionary panel while the meaning is looked up; %1 is the word, %2 the
    //: definitions service's name.
    return QStringLiteral("<HTML><b>") +
           QCoreApplication::translate("DefinitionPage", "Checking meaning of \"%1\" on %2")
               .arg(escapeHtml(word), escapeHtml(serviceName)) +
           QStringLiteral("</b></HTML>");
}

namespace {

// A page that says what went wrong: a bold heading, then a line of advice, both in italics.
QString problemPage(const QString& heading, const QString& advice) {
    // Both arguments are inserted as markup, so a caller must escape any outside text before
    // passing it.
    return QStringLiteral("<HTML><I><b>") + heading + QStringLiteral("</b><BR>") + advice +
           QStringLiteral("</I></HTML>");
}

}  // namespace

QString nullReplyPage() {
    return problemPage(
        QCoreApplication::translate("DefinitionPage", "The server returned a null reply."),
        //: 'Check Word' is the button of that name beside the rack.
        QCoreApplication::translate("DefinitionPage",
                                    "Please ensure that your internet is connected and try "
                                    "again by clicking on the 'Check Word' button."));
}

QString noAnswerPage(const QString& where, bool onThisComputer) {
    const QString head = onThisComputer
                             ? QCoreApplication::translate(
                                   "DefinitionPage",
                                   "The definitions service on this computer (%1) does not "
                                   "answer.")
                             : QCoreApplication::translate(
                                   "DefinitionPage", "The definitions service at %1 does not answer.");
    const QString advice =
        onThisComputer
            ? QCoreApplication::translate("DefinitionPage",
                                          "Words are checked as usual. To see this meaning, "
                                          "choose the word again in its box.")
            : QCoreApplication::translate("DefinitionPage",
                                          "Please ensure that your internet is connected, then "
                                          "choose the word again in its box.");
    // Both versions of the heading carry %1, so one arg call serves either choice.
    return problemPage(head.arg(escapeHtml(where)), advice);
}

QString noEntryPage(const QString& word, const QString& serviceName) {
    //: The heading of the Dictionary panel when the service has no meaning for word %1.
    const QString head = QCoreApplication::translate("DefinitionPage", "There is no entry for %1");
    //: %1 is the definitions service's name. The word list stays English.
    const QString note = QCoreApplication::translate(
        "DefinitionPage",
        "Please note that the spellchecking dictionary and the definition dictionary are "
        "different services.  The spellchecking dictionary is a compilation of many different "
        "spellchecking dictionaries and has words in it that are not found on the %1 website.");
    // The values are escaped before they are filled in, leaving any markup in a translated
    // sentence as it is.
    return problemPage(head.arg(escapeHtml(word)), note.arg(escapeHtml(serviceName)));
}

QString invalidReplyPage() {
    return problemPage(
        QCoreApplication::translate("DefinitionPage", "The server returned an invalid reply."),
        QCoreApplication::translate("DefinitionPage",
                                    "Please ensure that your internet is connected and try "
                                    "again."));
}

}  // namespace definitionpage
