/*
 * Fetches one page over plain HTTP with libcurl and returns its text, holding the calling thread
 * until the transfer ends. HttpGetBlocking checks host, target and limits before it makes a
 * handle, so bad input costs no connection. Collect fills a Body on the caller's stack during
 * curl_easy_perform; status and character set are looked at only afterwards. Calls share nothing
 * but the one-time libcurl initialisation.
 */
#include "definitionclient.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "setup/hostport.h"

namespace {

constexpr quint16 kHttpPort = 80;

// "http://" + the host's authority, or empty when `host` is not a name or address with an
// optional port.
QByteArray ServiceAddress(const QString& host) {
    const hostport::Parsed parsed = hostport::Parse(host);
    if (!parsed.address || parsed.address->kind == hostport::HostKind::Other) return {};
    return "http://" + parsed.address->authority(kHttpPort).toLatin1();
}

bool IsValidTarget(const QByteArray& target) {
    if (!target.startsWith('/')) return false;
    for (const char c : target) {
        // Where char is signed, bytes from 0x80 up are negative and fall to the first test; where
        // it is unsigned, the second catches them. Spaces and line breaks are refused too, so the
        // target cannot split the request line.
        if (c <= 0x20 || c >= 0x7F) return false;
    }
    return true;
}

bool CurlReady() {
    static std::once_flag once;
    static bool ready = false;
    // A failed initialisation is remembered, not retried: every later call then returns empty
    // text.
    std::call_once(once, [] { ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
    return ready;
}

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

// The body as it arrives, up to `cap` bytes; one byte more ends the transfer.
struct Body {
    QByteArray bytes;
    qsizetype cap = 0;
};

size_t Collect(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<Body*>(user);
    const size_t n = size * count;
    // Returning fewer bytes than were offered makes libcurl abort the transfer. With a cap of 300
    // and 290 bytes held, 10 more fit, while 11 return 0.
    if (body->bytes.size() + static_cast<qsizetype>(n) > body->cap) return 0;
    body->bytes.append(data, static_cast<qsizetype>(n));
    return n;
}

// Whether the reply's Content-Type names a single-byte character set.
bool IsLatin1(const char* contentType) {
    if (!contentType) return false;
    const QByteArray type = QByteArray(contentType).toLower();
    return type.contains("charset=iso-8859-1") || type.contains("charset=latin1") ||
           type.contains("charset=windows-1252") || type.contains("charset=us-ascii");
}

}  // namespace

QString HttpGetBlocking(const QString& host, const QByteArray& pathAndQuery, int timeoutMs,
                        int capChars) {
    const QByteArray service = ServiceAddress(host);
    if (service.isEmpty() || !IsValidTarget(pathAndQuery) || capChars < 0 || timeoutMs <= 0 ||
        !CurlReady()) {
        return QString();
    }
    const std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    if (!easy) return QString();
    CURL* const e = easy.get();

    // A UTF-16 unit never takes more than three bytes, so a body within the cap never exceeds
    // three bytes per character (one for Latin-1).
    Body body;
    // Widened before multiplying, since a large capChars times 3 could overflow an int.
    body.cap = static_cast<qsizetype>(capChars) * 3;
    const QByteArray address = service + pathAndQuery;
    // The chain stops at the first option refused, and the request is then not performed. The size
    // limit turns away a reply that declares too long a body; Collect stops one that declares no
    // length.
    const bool set =
        curl_easy_setopt(e, CURLOPT_URL, address.constData()) == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http") == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_0) == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_HTTP09_ALLOWED, 0L) == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_PROXY, "") == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMs)) == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(body.cap)) ==
            CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_USERAGENT, "Glyphquest") == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, Collect) == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &body) == CURLE_OK;
    curl_slist* headers = curl_slist_append(nullptr, "Accept: text/html");
    // libcurl keeps only a pointer to the list, so it has to live until the transfer is over.
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerList(
        headers, &curl_slist_free_all);
    if (!set || !headers || curl_easy_setopt(e, CURLOPT_HTTPHEADER, headers) != CURLE_OK ||
        curl_easy_perform(e) != CURLE_OK) {
        return QString();
    }
    long status = 0;
    // Points into memory of the handle: not to be freed here, and valid only while `easy` lives.
    // It stays null when the reply has no Content-Type, and the body is then read as UTF-8.
    char* contentType = nullptr;
    if (curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status) != CURLE_OK || status != 200 ||
        curl_easy_getinfo(e, CURLINFO_CONTENT_TYPE, &contentType) != CURLE_OK) {
        return QString();
    }
    const QString text =
        IsLatin1(contentType) ? QString::fromLatin1(body.bytes) : QString::fromUtf8(body.bytes);
    // The byte cap alone is too loose for ASCII: with capChars 100, a 250-byte page passes the
    // 300-byte cap but has 250 characters.
    if (text.size() > capChars) return QString();
    return text;
}
