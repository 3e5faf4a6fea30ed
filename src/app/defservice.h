#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>
#include <memory>

// The game's own definitions service: started as a child process when the definitions host is
// on this computer and nothing answers there, stopped again when the game ends. A service that
// someone else started is used and left alone. The game does not wait for it to start; a
// lookup made meanwhile waits for it.
class OwnDefinitionService : public QObject {
    Q_OBJECT
public:
    explicit OwnDefinitionService(QObject* parent = nullptr);
    // Stops the service this object started.
    ~OwnDefinitionService() override;

    // Whether a TCP connection to `host`:`port` succeeds within `ms` milliseconds.
    static bool Answers(const QString& host, quint16 port, int ms);

    // When `definitionHost` ("host:port") is 127.0.0.1, localhost or [::1] with a port and
    // nothing answers there, starts `program` --listen ADDRESS --port PORT (ADDRESS ::1 for
    // [::1], else 127.0.0.1) and returns at once. Returns a message for the player when the program
    // cannot be started at all, empty otherwise; a service that ends before it listens or does
    // not listen within `waitMs` is stopped and told by `failed`.
    QString StartIfNeeded(const QString& definitionHost, const QString& program, int waitMs = 5000);
    // Waits until the service being started listens, but not past `deadline`. True when it
    // listens or none is being started.
    bool WaitUntilListening(QDeadlineTimer deadline);
    // Whether this object has a service running.
    bool running() const;
    // Stops the service this object started (nothing else); waits for it to end.
    void Stop();

signals:
    // The service being started will not serve: the message for the player, a full sentence.
    void failed(const QString& message);

private:
    void readOutput();
    void giveUp(const QString& detail);

    std::unique_ptr<QProcess> m_process;
    QTimer m_startLimit;
    QByteArray m_said;
    bool m_listening = false;
    quint64 m_generation = 0;  // which start a queued report belongs to
    QString m_program;
    QString m_where;
};
