#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "wordnetdb.h"

// The pages of the definitions service and the handling of one request target.
namespace defpages {

// Longest word (UTF-8 bytes) the service looks up; a longer one has no entry.
inline constexpr size_t MaxWordBytes = 128;

struct Reply {
    int status = 200;
    std::string body;  // HTML, UTF-8
};

// `text` with & < > " ' replaced by entities.
std::string escapeHtml(std::string_view text);

// `text` percent-encoded as one path segment (only A-Z, a-z, 0-9, '-' and '_' stay).
std::string percentEncode(std::string_view text);

// `text` with %XX escapes decoded; nothing for a malformed escape.
std::optional<std::string> percentDecode(std::string_view text);

// Whether `text` is well-formed UTF-8.
bool isValidUtf8(std::string_view text);

// The page for a word WordNet knows: one "<TABLE>" ... "</TABLE>" whose first element is a
// heading link followed by "<BR>", then the senses.
std::string definitionPage(std::string_view word, const std::vector<wordnet::Entry>& entries);

// The page for a word WordNet does not know; it holds "No entry found for " + the escaped word.
std::string noEntryPage(std::string_view word);

// The answer to a GET of the raw request target `target` ("/browse/" + percent-encoded word;
// "/" is a short help page; anything else is 404, a malformed word 400).
Reply handleTarget(const wordnet::Database& db, std::string_view target);

}  // namespace defpages
