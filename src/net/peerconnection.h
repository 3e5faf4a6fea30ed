#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

#include "framereader.h"

class QTcpSocket;

// One TCP connection to another copy of the game: writes frames and hands every received
// frame, decoded, to the frame handler one at a time and in order (a frame that arrives
// while the handler runs waits until it returns). A short pending frame that already holds a
// whole message is handed on at once; any other pending frame is handed on when the stream has
// been quiet for the settle interval, the next frame begins or the connection closes.
class PeerConnection : public QObject {
    Q_OBJECT
public:
    using FrameHandler = std::function<void(const QString& raw)>;
    using Notice = std::function<void()>;

    // Takes over `socket` (connected or connecting).
    explicit PeerConnection(QTcpSocket* socket, QObject* parent = nullptr);
    ~PeerConnection() override;

    // Receives every frame as text decoded from Windows-1252, marker included.
    void setFrameHandler(FrameHandler handler) { m_onFrame = std::move(handler); }
    // Called once for every pending frame dropped for growing past the cap.
    void setOverflowHandler(Notice handler) { m_onOverflow = std::move(handler); }
    // Called when the peer closes the connection or it fails (not after close()).
    void setClosedHandler(Notice handler) { m_onClosed = std::move(handler); }
    // Called when a connection attempt succeeds.
    void setConnectedHandler(Notice handler) { m_onConnected = std::move(handler); }
    // How long an unfinished frame waits for more bytes (milliseconds).
    void setSettleInterval(int ms) { m_settle.setInterval(ms); }

    QTcpSocket* socket() const { return m_socket; }
    // Whether the socket is in the connected state.
    bool isConnected() const;
    // Writes the frame of `text` and starts sending it; false (nothing written) when the
    // socket is not connected.
    bool send(const QString& text);
    // Closes the connection at once; no further frames or notices come from it.
    void close();

private:
    void onReadyRead();
    void onSettled();
    void onDisconnected();
    void takeBytes();
    void deliver();

    QTcpSocket* m_socket;
    FrameReader m_reader;
    QList<QByteArray> m_queue;
    QTimer m_settle;
    bool m_delivering = false;
    bool m_closed = false;
    bool m_peerGone = false;
    FrameHandler m_onFrame;
    Notice m_onOverflow;
    Notice m_onClosed;
    Notice m_onConnected;
};
