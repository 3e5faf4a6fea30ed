#pragma once

#include "nettuning.h"

class QTcpSocket;

// The TCP options of a connection between copies of the game.
namespace socketoptions {

// Every frame leaves in one piece at once (no waiting for the last one's acknowledgement),
// and a peer that vanished is noticed after the keepalive `times` (on Linux).
void apply(QTcpSocket& socket, const KeepAliveTimes& times);
// Whether bytes are waiting to be read, in the socket or still in the system.
bool moreToRead(const QTcpSocket& socket);

}  // namespace socketoptions
