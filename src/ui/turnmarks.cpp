#include "turnmarks.h"

#include <QFrame>
#include <QLabel>

#include "attention.h"
#include "boardwidgets.h"
#include "counterface.h"
#include "frmglyphquest.h"
#include "layout.h"

namespace {
const QString Caption = QStringLiteral("Glyphquest");
const QString YourTurnCaption = QStringLiteral("Glyphquest - Your turn");
}  // namespace

TurnMarks::TurnMarks(frmGlyphquest& window) : QObject(&window), m_window(window) {
    for (int k = 0; k < GameModel::PlayerCount; ++k) {
        // Around the row's line: the disc, the name and the three figures.
        const double top = k == 0 ? 4080 : std::array<double, 4>{0, 120, 1080, 2040}[k];
        const double left = k == 0 ? 7560 : 7200;
        auto* frame = new QFrame(window.centralWidget());
        frame->setObjectName(QStringLiteral("fraTurn_%1").arg(k));
        frame->setFrameShape(QFrame::Box);
        frame->setLineWidth(2);
        frame->setStyleSheet(QStringLiteral("QFrame { border: 2px solid black; background: transparent; }"));
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout::place(frame, left - 60, top - 45, 7575, 345);
        frame->hide();
        frame->lower();
        m_frames[static_cast<std::size_t>(k)] = frame;
    }
    GameSession& session = window.session();
    GameModel& model = window.model();
    connect(&session, &GameSession::turnHolderChanged, this, &TurnMarks::showHolder);
    connect(&model, &GameModel::rowChanged, this, &TurnMarks::showRowFace);
    connect(&model, &GameModel::counterChanged, this, &TurnMarks::showCounterFace);
    for (int k = 0; k < GameModel::PlayerCount; ++k) {
        showRowFace(k);
        showCounterFace(k);
    }
}

void TurnMarks::showHolder(int slot) {
    const int before = m_holder;
    m_holder = slot;
    for (int k = 0; k < GameModel::PlayerCount; ++k) {
        const bool holds = k == slot;
        m_frames[static_cast<std::size_t>(k)]->setVisible(holds);
        QLabel* name = m_window.lblPlayerName[static_cast<std::size_t>(k)];
        QFont font = name->font();
        font.setBold(holds);
        name->setFont(font);
    }
    m_window.setWindowTitle(slot == 0 ? YourTurnCaption : Caption);
    // A turn handed over the network may begin while the player looks at another window.
    if (slot == 0 && before != 0 && m_window.context().NetworkRole != 0)
        attention::TurnBegins(&m_window);
}

void TurnMarks::showRowFace(int k) {
    const PlayerRow& row = m_window.model().row(k);
    QLabel* disc = m_window.imgPlayerCounter[static_cast<std::size_t>(k)];
    disc->setPixmap(counterface::ForPlayer(row.colour, row.name));
    const QString words = counterface::Description(row.colour, row.name);
    disc->setToolTip(words);
    disc->setAccessibleName(words);
    showCounterFace(k);  // the board counter carries the same initial
}

void TurnMarks::showCounterFace(int k) {
    const Counter& c = m_window.model().counter(k);
    QString& name = m_counterNames[static_cast<std::size_t>(k)];
    if (!m_window.model().row(k).name.isEmpty()) name = m_window.model().row(k).name;
    QLabel* counter = m_window.imgCounter[static_cast<std::size_t>(k)];
    counter->setPixmap(counterface::ForPlayer(c.colour, name));
    const QString words = counterface::Description(c.colour, name);
    counter->setToolTip(words);
    counter->setAccessibleName(words);
}
