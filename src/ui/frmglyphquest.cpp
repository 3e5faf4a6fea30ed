/*
 * Shows the main window and sees to it that leaving runs once, whether it starts in closeGame() or
 * with the window being closed, since closeEvent() goes through closeGame() too.
 */
#include "frmglyphquest.h"

#include <QCloseEvent>

#include "netlink.h"

frmGlyphquest::frmGlyphquest(GameContext& context, QWidget* parent)
    : QMainWindow(parent), m_context(context), m_net(new NetLink(context, this)) {}

frmGlyphquest::~frmGlyphquest() = default;

bool frmGlyphquest::Load() {
    show();
    return true;
}
void frmGlyphquest::StartSinglePlayerGame(qint16, const QString&) {}
void frmGlyphquest::SetCounterPos(qint16, qint16) {}
qint16 frmGlyphquest::RandomStartSquare() { return 1; }
void frmGlyphquest::HighlightDice() {}
void frmGlyphquest::EndTurn() {}
void frmGlyphquest::AddHistory(const QString&, ColourValue, bool, bool) {}
void frmGlyphquest::setPlayerRow(int, const QString&, qint16) {}
void frmGlyphquest::clearPlayerName(int) {}
void frmGlyphquest::requestLookup(const QString&) {}
NetLink& frmGlyphquest::net() { return *m_net; }

void frmGlyphquest::closeGame() {
    if (m_ending) return;
    // Set before anything is sent or emitted: a receiver of programEnded() that closes this window
    // comes back here and must not cause a second leaving notice.
    m_ending = true;
    m_net->SendLeaving();
    emit programEnded();
}

void frmGlyphquest::closeEvent(QCloseEvent* event) {
    closeGame();
    event->accept();
}
