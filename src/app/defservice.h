#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <memory>
#include <optional>

// The game's own definitions service: started as a child process when the definitions host is
// on this computer and nothing answers there, stopped again when the game ends. A service that
// someone else started is used and left alone.
class OwnDefinitionService : public QObject {
    Q_OBJECT
public:
    explicit OwnDefinitionService(QObject* parent = nullptr);
    // Stops the service this object started.
    ~OwnDefinitionService() override;

    // Whether a TCP connection to `host`:`port` succeeds within `ms` milliseconds.
    static bool Answers(const QString& host, quint16 port, int ms);

    // When `definitionHost` ("host:port") is 127.0.0.1, localhost or [::1] with a port and
    // nothing answers there, starts `program` --port PORT and waits up to `waitMs` for it to
    // listen. Returns a message for the player when definitions will not be available, empty
    // when they will.
    QString StartIfNeeded(const QString& definitionHost, const QString& program, int waitMs = 5000);
    // Whether this object has a service running.
    bool running() const;
    // Stops the service this object started (nothing else); waits for it to end.
    void Stop();

private:
    std::unique_ptr<QProcess> m_process;
};
