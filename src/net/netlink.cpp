#include "netlink.h"

NetLink::NetLink(GameContext& context, QObject* parent) : QObject(parent), m_context(context) {}

void NetLink::SendMove(qint16) {}
void NetLink::SendMadeWord(const QString&, qint16) {}
void NetLink::SendTurnOver() {}
void NetLink::SendChat(const QString&) {}
void NetLink::SendCounterChange(const QString&, const QString&) {}
void NetLink::SendLeaving() {}
