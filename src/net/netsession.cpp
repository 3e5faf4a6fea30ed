#include "netsession.h"

#include <QCoreApplication>

#include "peerconnection.h"
#include "receivefields.h"

NetSession::NetSession(GameContext& context, Lobby& lobby, NetGameHooks& hooks, QObject* parent)
    : QObject(parent), m_context(context), m_lobby(lobby), m_hooks(hooks) {}

void NetSession::addHistory(const QString& text, ColourValue colour) {
    m_hooks.AddHistory(text, colour, true, false);
}

bool NetSession::sendTraced(PeerConnection* peer, const QString& text) {
    if (!peer || !peer->isConnected()) return false;
    addHistory(text, SentTraceColour);
    return peer->send(text);
}

void NetSession::processEventsPasses(int passes) {
    for (int i = 0; i < passes; ++i) QCoreApplication::processEvents();
}

void NetSession::attach(PeerConnection* peer, std::function<void(const QString&)> onFrame) {
    peer->setSettleInterval(m_settleMs);
    peer->setFrameHandler(std::move(onFrame));
    peer->setOverflowHandler([this] {
        addHistory(QStringLiteral("Received data grew past %1 bytes without a message marker "
                                  "and was dropped.")
                       .arg(FrameReader::DefaultCap),
                   ErrorColour);
    });
}

void NetSession::receive(const QString& raw, const Dispatch& dispatch) {
    const wire::ReceivedMessage message(raw);
    if (!message.hasMarker()) return;
    addHistory(raw, ReceivedTraceColour);
    try {
        dispatch(message);
    } catch (const ReceiveFailure& failure) {
        reportReceiveError(failure.step, failure.description, raw);
    }
}

void NetSession::reportReceiveError(const QString& step, const QString& description,
                                    const QString& raw) {
    if (m_errorBoxOpen) {
        addHistory(QStringLiteral("Receive error (%1): %2 Data: %3").arg(step, description, raw),
                   ErrorColour);
        return;
    }
    m_errorBoxOpen = true;
    m_hooks.ShowReceiveError(step, description, raw);
    m_errorBoxOpen = false;
}

void NetSession::reportUnknownKeyword(const QString& raw) {
    if (m_errorBoxOpen) {
        addHistory(QStringLiteral("Received a message that is not handled here: %1").arg(raw),
                   ErrorColour);
        return;
    }
    m_errorBoxOpen = true;
    m_hooks.ShowMessageBox(raw);
    m_errorBoxOpen = false;
}
