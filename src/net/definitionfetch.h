#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <QNetworkReply>

class QNetworkAccessManager;

// One definition request at a time over Qt's network access, answered later through
// finished(): a plain GET on the window's thread that never waits, follows no redirect and
// uses no proxy.
class DefinitionFetch : public QObject {
    Q_OBJECT
public:
    // Why a request gave no body.
    enum class Failure {
        None,       // the body is there
        BadAddress, // the host or the path is not one to ask (nothing was sent)
        NoAnswer,   // no answer at all: nothing listens, the name is unknown, or silence
        BadReply,   // an answer, but not a whole 200 reply (redirects included)
        TooLong     // a body longer than the cap
    };
    struct Result {
        QString body;  // empty unless `failure` is None
        Failure failure = Failure::None;
    };

    explicit DefinitionFetch(QObject* parent = nullptr);
    ~DefinitionFetch() override;

    // Asks "http://" + host + pathAndQuery; `host` is "name", "name:port", "a.b.c.d:port" or
    // "[v6]:port" (port 80 by default). The whole request, the name lookup included, ends by
    // `deadline`; a body longer than `capChars` characters is not read on. The body is UTF-8,
    // or Latin-1 when the reply says so. A request still running is dropped without a
    // finished(). finished() always comes after start() has returned.
    void start(const QString& host, const QByteArray& pathAndQuery, QDeadlineTimer deadline,
               int capChars);
    // Drops the running request, if any, without a finished().
    void cancel();
    // Whether a request is running.
    bool busy() const { return m_reply != nullptr || m_pendingFailure; }

signals:
    // The outcome of the last request started.
    void finished(const DefinitionFetch::Result& result);

private:
    QNetworkAccessManager& manager();
    void readBody();
    void end();
    void fail(Failure failure);

    QNetworkAccessManager* m_manager = nullptr;  // made at the first request
    QPointer<QNetworkReply> m_reply;
    QTimer m_deadline;
    QByteArray m_body;
    qsizetype m_capBytes = 0;
    int m_capChars = 0;
    bool m_pendingFailure = false;
    quint64 m_generation = 0;
};
