#include "peerconnection.h"

#include <QPointer>
#include <QTcpSocket>

#include "cp1252.h"
#include "messagewriter.h"
#include "wire/wire.h"

namespace {
// A frame up to this size travels in one TCP segment, so once it holds a whole message it is
// handled at once; a longer one may still be cut at a segment boundary and waits for the
// stream to settle.
constexpr qsizetype kPromptLimit = 1024;
}  // namespace

PeerConnection::PeerConnection(QTcpSocket* socket, QObject* parent)
    : QObject(parent), m_socket(socket) {
    m_socket->setParent(this);
    m_settle.setSingleShot(true);
    m_settle.setInterval(100);
    connect(m_socket, &QTcpSocket::readyRead, this, &PeerConnection::onReadyRead);
    connect(m_socket, &QTcpSocket::disconnected, this, &PeerConnection::onDisconnected);
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
        if (m_socket->state() != QAbstractSocket::ConnectedState) onDisconnected();
    });
    connect(m_socket, &QTcpSocket::connected, this, [this] {
        if (m_onConnected) m_onConnected();
    });
    connect(&m_settle, &QTimer::timeout, this, &PeerConnection::onSettled);
}

PeerConnection::~PeerConnection() {
    m_closed = true;
    m_socket->disconnect(this);
}

bool PeerConnection::isConnected() const {
    return !m_closed && m_socket->state() == QAbstractSocket::ConnectedState;
}

bool PeerConnection::send(const QString& text) {
    if (!isConnected()) return false;
    MessageWriter::writeFrame(*m_socket, text);
    m_socket->flush();
    return true;
}

void PeerConnection::close() {
    if (m_closed) return;
    m_closed = true;
    m_settle.stop();
    m_queue.clear();
    m_socket->disconnect(this);
    m_socket->abort();
}

void PeerConnection::takeBytes() {
    m_queue.append(m_reader.feed(m_socket->readAll()));
    for (int n = m_reader.takeOverflows(); n > 0; --n)
        if (m_onOverflow) m_onOverflow();
    if (m_reader.pending().isEmpty()) {
        m_settle.stop();
    } else if (m_reader.pending().size() <= kPromptLimit &&
               wire::LooksComplete(Cp1252::decode(m_reader.pending()))) {
        m_settle.stop();
        m_queue.append(m_reader.takePending());
    } else {
        m_settle.start();
    }
}

void PeerConnection::onReadyRead() {
    if (m_closed || m_peerGone) return;
    takeBytes();
    deliver();
}

void PeerConnection::onSettled() {
    if (m_closed) return;
    QByteArray tail = m_reader.takePending();
    for (int n = m_reader.takeOverflows(); n > 0; --n)
        if (m_onOverflow) m_onOverflow();
    if (!tail.isEmpty()) m_queue.append(std::move(tail));
    deliver();
}

void PeerConnection::onDisconnected() {
    if (m_closed || m_peerGone) return;
    m_peerGone = true;
    if (m_socket->bytesAvailable() > 0) takeBytes();
    m_settle.stop();
    QByteArray tail = m_reader.takePending();
    if (!tail.isEmpty()) m_queue.append(std::move(tail));
    deliver();
}

void PeerConnection::deliver() {
    if (m_delivering) return;  // the outer call hands on what arrives meanwhile, in order
    m_delivering = true;
    QPointer<PeerConnection> self(this);
    for (;;) {
        // Bytes that came in while a handler ran raise no new readyRead: take them here.
        if (!m_closed && !m_peerGone && m_socket->bytesAvailable() > 0) takeBytes();
        if (m_closed || m_queue.isEmpty()) break;
        const QString raw = Cp1252::decode(m_queue.takeFirst());
        const FrameHandler handler = m_onFrame;  // outlives this object if a handler closes it
        if (handler) handler(raw);
        if (!self) return;
    }
    m_delivering = false;
    if (m_peerGone && !m_closed) {
        m_closed = true;
        const Notice onClosed = m_onClosed;
        if (onClosed) onClosed();
    }
}
