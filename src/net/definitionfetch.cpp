/*
 * Runs one HTTP GET at a time on the event loop and reports its outcome through finished(). A
 * request ends through end() when the reply completes, through fail() when the deadline or the cap
 * cuts it, or silently through cancel(). Whichever comes first clears m_reply, which turns the
 * other two paths into no-ops for that reply. Failures found early are queued, and m_generation
 * lets a queued one recognise that a newer start() or cancel() has overtaken it.
 */
#include "definitionfetch.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include "setup/hostport.h"

namespace {

constexpr quint16 kHttpPort = 80;

// "http://" + the host's authority, or empty when `host` is not a name or address with an
// optional port.
QByteArray serviceAddress(const QString& host) {
    const hostport::Parsed parsed = hostport::parse(host);
    if (!parsed.address || parsed.address->kind == hostport::HostKind::Other) return {};
    return "http://" + parsed.address->authority(kHttpPort).toLatin1();
}

bool isValidTarget(const QByteArray& target) {
    if (!target.startsWith('/')) return false;
    for (const char c : target) {
        if (c <= 0x20 || c >= 0x7F) return false;
    }
    // A segment of dots alone, even percent-encoded, is removed from the address on its way
    // out, so the request would ask for another path.
    for (const QByteArray& segment : target.split('/')) {
        // Upper-casing first lets one replacement cover both spellings: "%2e%2E" becomes ".." and
        // is refused, while "..." or ".x" passes.
        const QByteArray plain = segment.toUpper().replace("%2E", ".");
        if (plain == "." || plain == "..") return false;
    }
    return true;
}

// Whether the reply's Content-Type names a single-byte character set.
bool isLatin1(const QByteArray& contentType) {
    // Without a Content-Type the header is empty, nothing matches and the body is read as UTF-8.
    const QByteArray type = contentType.toLower();
    return type.contains("charset=iso-8859-1") || type.contains("charset=latin1") ||
           type.contains("charset=windows-1252") || type.contains("charset=us-ascii");
}

// Why a reply without a status line ended: no answer, unless something else answered.
DefinitionFetch::Failure noStatusFailure(QNetworkReply::NetworkError error) {
    switch (error) {
        case QNetworkReply::ConnectionRefusedError:
        case QNetworkReply::RemoteHostClosedError:
        case QNetworkReply::HostNotFoundError:
        case QNetworkReply::TimeoutError:
        case QNetworkReply::TemporaryNetworkFailureError:
        case QNetworkReply::NetworkSessionFailedError:
        case QNetworkReply::UnknownNetworkError:
            return DefinitionFetch::Failure::NoAnswer;
        default:
            return DefinitionFetch::Failure::BadReply;
    }
}

}  // namespace

DefinitionFetch::DefinitionFetch(QObject* parent) : QObject(parent) {
    // Single shot, as one deadline covers the whole request and is not restarted when data
    // arrives.
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        // Silence before any status line counts as no answer at all.
        const bool answered =
            m_reply && m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
        fail(answered ? Failure::BadReply : Failure::NoAnswer);
    });
}

DefinitionFetch::~DefinitionFetch() { cancel(); }

QNetworkAccessManager& DefinitionFetch::manager() {
    if (!m_manager) {
        // Owned through its parent, so it is kept for later requests and goes with this object.
        m_manager = new QNetworkAccessManager(this);
        m_manager->setProxy(QNetworkProxy::NoProxy);
        m_manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    }
    return *m_manager;
}

void DefinitionFetch::start(const QString& host, const QByteArray& pathAndQuery,
                            QDeadlineTimer deadline, int capChars) {
    // Both this call and the next line raise the generation: a failure queued under 4 finds 6 and
    // stays silent.
    cancel();
    const quint64 generation = ++m_generation;
    const QByteArray service = serviceAddress(host);
    if (service.isEmpty() || !isValidTarget(pathAndQuery) || capChars < 0) {
        // Keeps busy() true until the queued call has run, although no reply exists.
        m_pendingFailure = true;
        QMetaObject::invokeMethod(
            this,
            [this, generation] {
                if (generation != m_generation || !m_pendingFailure) return;
                m_pendingFailure = false;
                emit finished(Result{QString(), Failure::BadAddress});
            },
            Qt::QueuedConnection);
        return;
    }
    // A UTF-16 unit never takes more than three bytes, so a body within the cap never exceeds
    // three bytes per character (one for Latin-1).
    m_capChars = capChars;
    m_capBytes = static_cast<qsizetype>(capChars) * 3;
    m_body.clear();

    QNetworkRequest request(QUrl::fromEncoded(service + pathAndQuery, QUrl::StrictMode));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("Glyphquest"));
    request.setRawHeader("Accept", "text/html");
    m_reply = manager().get(request);
    // Nothing much past the cap is read from the socket before the request is dropped.
    m_reply->setReadBufferSize(m_capBytes + 1);
    // Gives up on a declared length over the cap before the body is read; a reply that declares
    // none is caught by readBody().
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] {
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > m_capBytes) fail(Failure::TooLong);
    });
    connect(m_reply, &QNetworkReply::readyRead, this, &DefinitionFetch::readBody);
    connect(m_reply, &QNetworkReply::finished, this, &DefinitionFetch::end);
    // A deadline already past gives 0, so the timer fires from the event loop, after start() has
    // returned.
    m_deadline.start(static_cast<int>(qMax<qint64>(deadline.remainingTime(), 0)));
}

void DefinitionFetch::readBody() {
    if (!m_reply) return;
    // Asks for no more than one byte over the cap: with 300 allowed and 290 held, at most 11. The
    // count stays positive, because going over the cap calls fail(), which empties m_body.
    m_body += m_reply->read(m_capBytes + 1 - m_body.size());
    if (m_body.size() > m_capBytes) fail(Failure::TooLong);
}

void DefinitionFetch::end() {
    if (!m_reply) return;
    QNetworkReply* const reply = m_reply;
    // Takes what is still buffered in the reply. This may call fail(), which clears m_reply and
    // queues its own outcome, hence the second check.
    readBody();
    if (!m_reply) return;  // cut at the cap
    m_deadline.stop();
    // Cleared before finished() is emitted, so a slot sees busy() as false and may call start() at
    // once. The reply itself is only deleted later, from the event loop, and can still be read
    // below.
    m_reply = nullptr;
    reply->deleteLater();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    Result result;
    if (!status.isValid()) {
        result.failure = noStatusFailure(reply->error());
    } else if (reply->error() != QNetworkReply::NoError || status.toInt() != 200) {
        result.failure = Failure::BadReply;
    } else {
        const QString text =
            isLatin1(reply->header(QNetworkRequest::ContentTypeHeader).toByteArray())
                ? QString::fromLatin1(m_body)
                : QString::fromUtf8(m_body);
        if (text.size() > m_capChars) {
            result.failure = Failure::TooLong;
        } else {
            result.body = text;
        }
    }
    // Emptied before the signal, as a slot may start the next request, which uses the same buffer;
    // nothing here touches the members after the emit.
    m_body.clear();
    emit finished(result);
}

void DefinitionFetch::fail(Failure failure) {
    QNetworkReply* const reply = m_reply;
    if (!reply) return;
    m_deadline.stop();
    m_reply = nullptr;
    // Disconnected before the abort, because abort() emits the reply's finished() and would
    // otherwise lead into end().
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
    m_body.clear();
    // Told from the event loop, never from inside the reply's own signal.
    const quint64 generation = m_generation;
    m_pendingFailure = true;
    QMetaObject::invokeMethod(
        this,
        [this, generation, failure] {
            if (generation != m_generation || !m_pendingFailure) return;
            m_pendingFailure = false;
            emit finished(Result{QString(), failure});
        },
        Qt::QueuedConnection);
}

// Can be called at any time, also when idle; start() and the destructor rely on that. Raising the
// generation silences a failure already queued, which cannot be taken back from the event loop.
void DefinitionFetch::cancel() {
    m_deadline.stop();
    m_pendingFailure = false;
    ++m_generation;
    if (QNetworkReply* const reply = m_reply) {
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    m_body.clear();
}
