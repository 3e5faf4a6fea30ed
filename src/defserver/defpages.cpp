/*
 * Builds the HTML pages of a dictionary lookup and turns a raw request target into a status and a
 * page. A target loses its query, is matched against "/" and "/browse/", and the segment after
 * "/browse/" is percent-decoded and checked before the database sees it. The word then leads
 * either to the page of found entries or to the no-entry page, both sent with status 200. Words
 * and glosses stay raw until a page is put together, which is where they are escaped.
 */
#include "defpages.h"

namespace defpages {

namespace {

constexpr std::string_view kHead = "<!DOCTYPE html>\n<HTML><HEAD><META charset=\"utf-8\"><TITLE>";
constexpr std::string_view kFooter =
    "<p><small>From WordNet 3.0, Copyright 2006 by Princeton University.</small></p>";

std::string pageStart(std::string_view title) {
    return std::string(kHead) + escapeHtml(title) +
           " - Glyphquest definitions</TITLE></HEAD><BODY>\n";
}

// -1 marks a character that is no hex digit; letters of either case give 10 to 15.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool hasControlCharacter(std::string_view text) {
    for (const char c : text) {
        // Where char is signed, a byte such as 0xC3 would be negative and count as below 0x20; the
        // cast keeps the bytes of UTF-8 letters out of this test.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) return true;
    }
    return false;
}

// The first `limit` bytes of UTF-8 `text`, not splitting a character.
std::string_view utf8Prefix(std::string_view text, size_t limit) {
    if (text.size() <= limit) return text;
    // text[end] is the first byte left out, and it exists because the text is longer than the
    // limit. While it is a continuation byte the cut moves back: with limit 128 and a two-byte
    // character at 127 and 128, the prefix ends before 127.
    size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

// Words are compared exactly, so `except` must be spelled as in the list; the result is empty when
// no other word remains.
std::string joined(const std::vector<std::string>& words, std::string_view except) {
    std::string out;
    for (const std::string& w : words) {
        if (w == except) continue;
        if (!out.empty()) out += ", ";
        out += w;
    }
    return out;
}

std::string displayed(const std::string& lemma) {
    std::string out = lemma;
    for (char& c : out) {
        if (c == '_') c = ' ';
    }
    return out;
}

Reply simplePage(int status, std::string_view title, std::string_view text) {
    return {status, pageStart(title) + "<p>" + escapeHtml(text) + "</p>\n</BODY></HTML>\n"};
}

}  // namespace

std::string escapeHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string percentEncode(std::string_view text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // Works byte by byte: a UTF-8 "é" becomes %C3%A9 and a space %20.
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '_') {
            out += c;
        } else {
            out += '%';
            out += kHex[u >> 4];
            out += kHex[u & 0xF];
        }
    }
    return out;
}

std::optional<std::string> percentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must lie inside the text: "%4" fails, while "%41" gives 4 * 16 + 1 = 65, an
        // 'A'. A '+' stays a plus.
        if (i + 2 >= text.size()) return std::nullopt;
        const int hi = hexValue(text[i + 1]);
        const int lo = hexValue(text[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return out;
}

bool isValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        size_t extra = 0;
        unsigned int code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            code = c & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is refused before its missing bytes are read.
        if (i + extra >= text.size()) return false;
        for (size_t k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            code = (code << 6) | (cc & 0x3F);
        }
        // The smallest code point for each number of continuation bytes, which refuses overlong
        // forms: C0 80 decodes to 0, below 0x80. Surrogates and codes past 0x10FFFF are refused as
        // well.
        static const unsigned int kMinimum[] = {0, 0x80, 0x800, 0x10000};
        if (code < kMinimum[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += extra + 1;
    }
    return true;
}

std::string definitionPage(std::string_view word, const std::vector<wordnet::Entry>& entries) {
    const std::string key = wordnet::normaliseWord(word);
    // `entries` must not be empty, as its first lemma names the page and the link. The link keeps
    // the lemma's underscores, while the reader sees spaces.
    const std::string& headword = entries.front().lemma;
    std::string page = pageStart(displayed(headword));
    page += "<TABLE><tr><td><a href=\"/browse/" + percentEncode(headword) + "\">" +
            escapeHtml(displayed(headword)) + "</a><BR>\n";
    for (const wordnet::Entry& entry : entries) {
        page += "<p><b>" + escapeHtml(displayed(entry.lemma)) + "</b> <i>" +
                wordnet::posName(entry.pos) + "</i>";
        // With key "cats" and lemma "cat" this adds "(base form of cats)".
        if (entry.lemma != key) page += " (base form of " + escapeHtml(displayed(key)) + ")";
        page += "</p>\n<ol>\n";
        for (const wordnet::Sense& sense : entry.senses) {
            page += "<li>";
            const std::string others = joined(sense.words, displayed(entry.lemma));
            if (!others.empty()) page += "<i>(" + escapeHtml(others) + ")</i> ";
            page += escapeHtml(sense.gloss) + "</li>\n";
        }
        page += "</ol>\n";
    }
    page += std::string(kFooter) + "\n</td></tr></TABLE>\n</BODY></HTML>\n";
    return page;
}

std::string noEntryPage(std::string_view word) {
    return pageStart("No entry") + "<p>No entry found for " + escapeHtml(word) +
           "</p>\n</BODY></HTML>\n";
}

Reply handleTarget(const wordnet::Database& db, std::string_view target) {
    const std::string_view path = target.substr(0, target.find('?'));
    if (path == "/") {
        return simplePage(200, "Glyphquest definitions",
                          "Glyphquest definitions service. Look a word up with /browse/WORD.");
    }
    constexpr std::string_view kBrowse = "/browse/";
    if (path.substr(0, kBrowse.size()) != kBrowse)
        return simplePage(404, "Not found", "Not found.");
    const std::string_view segment = path.substr(kBrowse.size());
    // Tested before decoding, so "/browse/a/b" is a 404 while "%2F" passes as a slash within the
    // word.
    if (segment.find('/') != std::string_view::npos) {
        return simplePage(404, "Not found", "Not found.");
    }
    const std::optional<std::string> word = percentDecode(segment);
    // The checks run on the decoded bytes, so "%00" gets a 400. They also ensure the valid UTF-8
    // that shortening an overlong word relies on.
    if (!word || !isValidUtf8(*word) || hasControlCharacter(*word)) {
        return simplePage(400, "Bad request", "The word is not well-formed.");
    }
    if (word->size() > MaxWordBytes) {
        return {200, noEntryPage(std::string(utf8Prefix(*word, MaxWordBytes)) + "...")};
    }
    const std::vector<wordnet::Entry> entries = db.lookup(*word);
    if (entries.empty()) return {200, noEntryPage(*word)};
    return {200, definitionPage(*word, entries)};
}

}  // namespace defpages
