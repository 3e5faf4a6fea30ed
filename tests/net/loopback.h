#pragma once

#include <sys/ioctl.h>

#include <QHostAddress>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <memory>

#include "../eventwait.h"
#include "../wiretext.h"
#include "cp1252.h"
#include "framereader.h"
#include "messagewriter.h"
#include "wire/wire.h"

// Waits (processing events, never sleeping) until `condition` holds; false after `ms`
// milliseconds.
template <class F>
bool waitFor(F condition, int ms = 30000) {
    return eventwait::waitUntil(condition, ms);
}

// Whether `socket` has read every byte that has reached it: none waits in the system or in the
// socket. Over loopback the bytes of a finished write have reached it, so a test that waits
// for this after writing knows the copy has read them (its read handler has run).
inline bool hasReadAll(const QTcpSocket& socket) {
    int waiting = 0;
    const auto fd = static_cast<int>(socket.socketDescriptor());
    if (fd >= 0 && ::ioctl(fd, FIONREAD, &waiting) != 0) return false;
    return waiting == 0 && socket.bytesAvailable() == 0;
}

// Whether every connection under `owner` (a copy's link) has read every byte that reached it.
inline bool readEverything(const QObject& owner) {
    for (const QTcpSocket* socket : owner.findChildren<QTcpSocket*>())
        if (!hasReadAll(*socket)) return false;
    return true;
}

// Waits until every connection under `owner` (a copy's session) has read every byte that
// reached it, then for one more pass of the event loop; false after `ms`. By then the copy has
// done what it does at once with every frame the next one ended (and begun a long run).
inline bool readAndHandled(const QObject& owner, int ms = 30000) {
    if (!waitFor([&] { return readEverything(owner); }, ms)) return false;
    QObject pass;
    bool passed = false;
    QTimer::singleShot(0, &pass, [&passed] { passed = true; });
    return waitFor([&] { return passed; }, ms);
}

// Whether every byte `socket` has written has been acknowledged by the other end: none waits
// in the socket or in the system's send queue.
inline bool hasAllAcknowledged(const QTcpSocket& socket) {
    int unacknowledged = 0;
    const auto fd = static_cast<int>(socket.socketDescriptor());
    if (fd < 0 || ::ioctl(fd, TIOCOUTQ, &unacknowledged) != 0) return false;
    return unacknowledged == 0 && socket.bytesToWrite() == 0;
}

// The frame bytes of a message from its keyword and fields, as a copy of the game writes them.
inline QByteArray frameOf(const QStringList& pieces) {
    return messagewriter::encodeFrame(msg(pieces));
}

// The frame bytes of a message whose payload (after marker and separator) is given as bytes.
inline QByteArray rawFrame(const QByteArray& payload) {
    return FrameReader::markerBytes().toByteArray() + QByteArray("\xA7\xFE") + payload;
}

// A hand-driven copy of the game at the other end of a loopback connection: writes whatever
// bytes a test gives and collects the frames it receives.
class RawPeer {
public:
    // Wraps an accepted or connecting socket.
    explicit RawPeer(QTcpSocket* socket) : m_socket(socket) {
        QObject::connect(m_socket.get(), &QTcpSocket::readyRead, [this] {
            for (const QByteArray& f : m_reader.feed(m_socket->readAll()))
                frames.append(cp1252::decode(f));
        });
    }
    static std::unique_ptr<RawPeer> connectTo(quint16 port) {
        auto* s = new QTcpSocket;
        s->connectToHost(QHostAddress::LocalHost, port);
        return std::make_unique<RawPeer>(s);
    }
    // Connects to `port` on 127.0.0.1 from the loopback address `from` (127.0.0.2, say).
    static std::unique_ptr<RawPeer> connectFrom(const QHostAddress& from, quint16 port) {
        auto* s = new QTcpSocket;
        s->bind(from, 0);
        s->connectToHost(QHostAddress::LocalHost, port);
        return std::make_unique<RawPeer>(s);
    }

    QTcpSocket& socket() { return *m_socket; }
    bool connected() const { return m_socket->state() == QAbstractSocket::ConnectedState; }
    void sendBytes(const QByteArray& bytes) {
        m_socket->write(bytes);
        m_socket->flush();
    }
    void send(const QString& text) { sendBytes(messagewriter::encodeFrame(text)); }

    // Every received frame, decoded, in order (the last one may still be pending).
    QStringList frames;
    // The received frames plus the pending one.
    QStringList allFrames() const {
        QStringList all = frames;
        if (!m_reader.pending().isEmpty()) all.append(cp1252::decode(m_reader.pending()));
        return all;
    }
    // Whether a frame with this message text has been received.
    bool received(const QString& text) const { return allFrames().contains(wire::frameText(text)); }
    int countReceived(const QString& text) const {
        return static_cast<int>(allFrames().count(wire::frameText(text)));
    }
    // Whether any frame with this keyword has been received.
    bool receivedKeyword(const QString& keyword) const {
        for (const QString& f : allFrames())
            if (wire::ReceivedMessage(f).keyword() == keyword) return true;
        return false;
    }

private:
    std::unique_ptr<QTcpSocket> m_socket;
    FrameReader m_reader;
};
