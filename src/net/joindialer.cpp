/*
 * Looks for a hosted game on one computer by trying a list of ports one after the other. dial()
 * starts afresh and calls tryNext(), whose socket either goes to m_onConnected or ends in
 * onFailed(). Only a refused connection leads on to the next port; another failure ends the search
 * with one message through m_onFailed. m_socket marks the attempt that counts: signals of a
 * different socket are ignored, and cancel() drops the current one.
 */
#include "joindialer.h"

#include <QCoreApplication>
#include <QTcpSocket>

#include "netlog.h"
#include "netsettings.h"

namespace {

// What went wrong, in the player's words (the system's own text goes to the debug log);
// completes "could not be joined: %3".
QString plainReason(QAbstractSocket::SocketError error) {
    // A refused connection and an unknown host need no case here, since onFailed() has messages of
    // its own for them.
    switch (error) {
        case QAbstractSocket::SocketTimeoutError:
            return QCoreApplication::translate("JoinDialer", "it did not answer");
        case QAbstractSocket::RemoteHostClosedError:
            return QCoreApplication::translate("JoinDialer", "it closed the connection");
        case QAbstractSocket::NetworkError:
            return QCoreApplication::translate("JoinDialer", "the network did not reach it");
        case QAbstractSocket::SocketAccessError:
        case QAbstractSocket::SocketResourceError:
            return QCoreApplication::translate("JoinDialer",
                                               "this computer could not open a connection");
        default:
            return QCoreApplication::translate("JoinDialer", "the connection failed");
    }
}

}  // namespace

JoinDialer::JoinDialer(QObject* parent) : QObject(parent) {}

JoinDialer::~JoinDialer() { cancel(); }

void JoinDialer::dial(const QString& host, const QList<quint16>& ports) {
    cancel();
    m_host = host;
    m_ports = ports;
    m_refused.clear();
    m_next = 0;
    tryNext();
}

void JoinDialer::cancel() {
    if (QTcpSocket* socket = m_socket) {
        // Disconnected before abort(), so that nothing the socket still emits comes back here. It
        // is deleted later because cancel() can run inside one of the socket's own signals, by way
        // of onFailed().
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    m_socket = nullptr;
}

void JoinDialer::tryNext() {
    // With an empty port list nothing is tried and neither callback runs.
    if (m_next >= m_ports.size()) return;
    // m_next already points past the port being tried; onFailed() relies on this when it looks up
    // m_next - 1.
    const quint16 port = m_ports.at(m_next++);
    auto* socket = new QTcpSocket(this);
    m_socket = socket;
    connect(socket, &QTcpSocket::connected, this, [this, socket, port] {
        if (m_socket != socket) return;
        // From here on the socket belongs to the receiver. Its later errors must not count as a
        // failed dial, and without a parent it outlives this dialer.
        socket->disconnect(this);
        socket->setParent(nullptr);
        m_socket = nullptr;
        if (m_onConnected) {
            m_onConnected(socket, port);
        } else {
            socket->deleteLater();
        }
    });
    connect(socket, &QTcpSocket::errorOccurred, this,
            [this, socket](QAbstractSocket::SocketError error) {
                if (m_socket != socket) return;
                qCDebug(lcNet) << "joining: connecting failed:" << socket->errorString();
                onFailed(plainReason(error), error == QAbstractSocket::ConnectionRefusedError,
                         error == QAbstractSocket::HostNotFoundError);
            });
    socket->connectToHost(m_host, port);
}

void JoinDialer::onFailed(const QString& why, bool refused, bool notFound) {
    const quint16 port = m_ports.value(m_next - 1);
    cancel();
    // With two ports, a refusal on the first gives m_next 1, below the size of 2, so the second is
    // tried. A refusal there gives m_next 2, and the message names both ports.
    if (refused) {
        m_refused << port;
        if (m_next < m_ports.size()) {
            tryNext();
            return;
        }
    }
    QString message;
    // A name that is not found fails for each port alike, so the remaining ones are not tried.
    if (notFound) {
        message = tr("The host computer \"%1\" was not found (port %2). Check the "
                     "name or IP address the host gave you.")
                      .arg(m_host, QString::number(port));
    } else if (refused) {
        message = tr("The computer \"%1\" refused the connection on %2: no game is "
                     "hosted there. Check that the host has clicked \"Click to host "
                     "a game\", and the port the host's dialog shows.")
                      .arg(m_host, netsettings::portList(m_refused));
    } else {
        // Names only the port that failed last, even when earlier ones had refused.
        message = tr("The game at \"%1\" on port %2 could not be joined: %3.")
                      .arg(m_host, QString::number(port), why);
    }
    // Comes last, with the socket already dropped, so the callback can start a new dial().
    if (m_onFailed) m_onFailed(message);
}
