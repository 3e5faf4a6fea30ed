#pragma once

#include <QString>

// The pages of the dictionary panel and the cut of a definition reply. Positions follow the
// game's reply rules: 1-based, 0 when absent, case-sensitive, first occurrence.
namespace definitionpage {

// Replies longer than this many characters count as empty.
inline constexpr int MaxReplyLength = 32767;

// What a definition reply holds, in the order the lookup tests it.
enum class ReplyKind {
    Null,        // empty, or longer than MaxReplyLength
    NoEntry,     // contains "No entry found for " (wins over a table)
    Definition,  // contains both "<TABLE>" and "</TABLE>"
    Invalid      // anything else
};

// The length the lookup works with: the reply's length, or 0 when it exceeds MaxReplyLength.
int replyLength(const QString& reply);

// Sorts a reply into one of the four kinds.
ReplyKind classifyReply(const QString& reply);

// The cached text of a definition reply: from the first "<TABLE>" up to (not including) the
// first "</TABLE>" (the whole reply when "</TABLE>" comes first), then with the first link
// dropped by the literal formula Left(text, p) + Right(text, Len(text) - q), p and q being the
// positions of "<a" and "<BR>".
QString cutDefinition(const QString& reply);

// `text` as HTML text: markup characters become entities; letters and digits pass unchanged.
QString escapeHtml(const QString& text);

// The page shown while a word is looked up (HTML, without the "about:" prefix).
QString waitingPage(const QString& word, const QString& serviceName);

// The page shown when the service gave no usable reply at all.
QString nullReplyPage();

// The page shown when nothing answers at the definitions host `where` ("host:port"), on this
// computer or elsewhere: it names the cause and how to try again.
QString noAnswerPage(const QString& where, bool onThisComputer);

// The page cached and shown for a word the service has no entry for.
QString noEntryPage(const QString& word, const QString& serviceName);

// The page shown for a reply that is neither a definition nor a no-entry page.
QString invalidReplyPage();

}  // namespace definitionpage
