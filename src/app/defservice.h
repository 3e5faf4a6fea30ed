#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

// The game's own definitions service: started as a child process when the definitions host is
// on this computer and nothing answers there, or when the service in use stops answering;
// stopped again when the game ends. A service that someone else started is used and left
// alone while it answers. The game does not wait for it to start; a lookup made meanwhile
// waits for it without holding the window.
class OwnDefinitionService : public QObject {
    Q_OBJECT
public:
    explicit OwnDefinitionService(QObject* parent = nullptr);
    // Stops the service this object started.
    ~OwnDefinitionService() override;

    // Whether a TCP connection to `host`:`port` succeeds within `ms` milliseconds.
    static bool Answers(const QString& host, quint16 port, int ms);

    // When `definitionHost` ("host:port") is a 127.x.x.x address, localhost or [::1] with a
    // port and nothing answers there, starts `program` --listen ADDRESS --port PORT (ADDRESS
    // the 127.x.x.x address itself, ::1 for [::1], 127.0.0.1 for localhost) and returns at
    // once. Returns a message for the player when the program cannot be started at all, empty
    // otherwise; a service that ends before it listens or does not listen within `waitMs` is
    // stopped and told by `failed`.
    QString StartIfNeeded(const QString& definitionHost, const QString& program, int waitMs = 5000);
    // After the service at `definitionHost` stopped answering: stops this object's own service
    // if it runs, and starts `program` there anew, without asking first. True when a start is
    // under way; false for a host elsewhere or a program that cannot be started (then told by
    // `failed`).
    bool Restart(const QString& definitionHost, const QString& program, int waitMs = 5000);
    // Calls `then` (from the event loop, never from inside this call) once the service being
    // started listens, fails, or `deadline` passes; soon when none is being started.
    void WhenListening(QDeadlineTimer deadline, std::function<void()> then);
    // Whether a service is being started and does not listen yet.
    bool starting() const;
    // Whether this object has a service running.
    bool running() const;
    // Stops the service this object started (nothing else); waits for it to end.
    void Stop();

signals:
    // The service being started will not serve: the message for the player, a full sentence.
    void failed(const QString& message);

private:
    struct Waiter {
        QDeadlineTimer deadline;
        std::function<void()> then;
    };
    void stopProcess(bool gently);
    QString start(const QString& host, quint16 port, const QString& program, int waitMs);
    void readOutput();
    void giveUp(const QString& detail);
    // Calls the waiters whose deadline has passed, or all of them.
    void releaseWaiters(bool all);

    std::unique_ptr<QProcess> m_process;
    QTimer m_startLimit;
    QByteArray m_said;
    bool m_listening = false;
    quint64 m_generation = 0;  // which start a queued report belongs to
    QString m_program;
    QString m_where;
    std::vector<Waiter> m_waiters;
    QTimer m_waiterLimit;  // fires at the earliest waiter's deadline
};
