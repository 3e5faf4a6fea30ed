#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpSocket>
#include <functional>

// Connects a joining player to a host, trying the given ports in turn while the host refuses
// the connection, and explains every failure in a message naming the address and port. An
// attempt has no time limit of its own: the caller bounds it.
class JoinDialer : public QObject {
    Q_OBJECT
public:
    // Receives the connected socket (the receiver takes it over) and its port.
    using Connected = std::function<void(QTcpSocket* socket, quint16 port)>;
    // Receives the message for the player when no port could be reached.
    using Failed = std::function<void(const QString& message)>;

    explicit JoinDialer(QObject* parent = nullptr);
    ~JoinDialer() override;

    void setConnectedHandler(Connected handler) { m_onConnected = std::move(handler); }
    void setFailedHandler(Failed handler) { m_onFailed = std::move(handler); }

    // Drops any attempt under way, then tries `host` on `ports` in order.
    void dial(const QString& host, const QList<quint16>& ports);
    // Drops the attempt under way; no handler is called for it.
    void cancel();

private:
    void tryNext();
    void onFailed(const QString& why, bool refused, bool notFound);

    QString m_host;
    QList<quint16> m_ports;
    QList<quint16> m_refused;
    int m_next = 0;
    QPointer<QTcpSocket> m_socket;
    Connected m_onConnected;
    Failed m_onFailed;
};
