#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

// The game's own definitions service: started as a child process when the definitions host is
// on this computer and nothing answers there, or when the service in use stops answering;
// stopped again when the game ends. A service that someone else started is used and left
// alone while it answers. Nothing here holds the window: the question whether a service
// answers, its start and its end all go on in the event loop, and a lookup made meanwhile
// waits for them without holding the window.
class OwnDefinitionService : public QObject {
    Q_OBJECT
public:
    explicit OwnDefinitionService(QObject* parent = nullptr);
    // Stops the service this object started.
    ~OwnDefinitionService() override;

    // When `definitionHost` ("host:port") is a 127.x.x.x address, localhost or [::1] with a
    // port, asks whether something answers there (within 500 ms) and returns at once; when
    // nothing does, starts `program` --listen ADDRESS --port PORT (ADDRESS the 127.x.x.x
    // address itself, ::1 for [::1], 127.0.0.1 for localhost). A program that cannot be
    // started at all, or a service that ends before it listens or does not listen within
    // `waitMs`, is told by `failed`.
    void startIfNeeded(const QString& definitionHost, const QString& program, int waitMs = 5000);
    // After the service at `definitionHost` stopped answering: kills this object's own service
    // if it runs, and starts `program` there anew once it has ended, without asking first. True
    // when a start is under way; false for a host elsewhere or a program that cannot be started
    // (then told by `failed`).
    bool restart(const QString& definitionHost, const QString& program, int waitMs = 5000);
    // Calls `then` (from the event loop, never from inside this call) once the service being
    // started listens, fails, or `deadline` passes; soon when none is being started.
    void whenListening(QDeadlineTimer deadline, std::function<void()> then);
    // Whether the question whether a service answers is still open, or a service is being
    // started and does not listen yet.
    bool starting() const;
    // Whether this object has a service running.
    bool running() const;
    // Stops the service this object started (nothing else) and forgets it: it is asked to end
    // and ends on its own (killed when it has not ended within 3 s while the program runs).
    void stop();

signals:
    // The service being started will not serve: the message for the player, a full sentence.
    void failed(const QString& message);

private:
    // Tries a TCP connection to `host`:`port` and calls `then(true)` once it succeeds, or
    // `then(false)` when it fails or `ms` milliseconds pass, from the event loop (never from
    // inside this call); nothing is called once `context` is gone.
    static void probe(const QString& host, quint16 port, int ms, QObject* context,
                      std::function<void(bool answered)> then);

    struct Waiter {
        QDeadlineTimer deadline;
        std::function<void()> then;
    };
    void stopProcess(bool gently);
    QString start(const QString& host, quint16 port, const QString& program, int waitMs);
    void launch(const QString& listen, quint16 port, int waitMs, quint64 generation);
    void readOutput();
    void giveUp(const QString& detail);
    // Calls the waiters whose deadline has passed, or all of them.
    void releaseWaiters(bool all);

    std::unique_ptr<QProcess> m_process;
    QTimer m_startLimit;
    QByteArray m_said;
    QPointer<QProcess> m_ending;  // the service stopped last, until it has ended
    bool m_probing = false;
    bool m_launching = false;  // a start waits for the service stopped before it to end
    bool m_listening = false;
    quint64 m_generation = 0;  // which probe or start a queued report belongs to
    QString m_program;
    QString m_where;
    std::vector<Waiter> m_waiters;
    QTimer m_waiterLimit;  // fires at the earliest waiter's deadline
};
