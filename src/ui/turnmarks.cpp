#include "turnmarks.h"

#include <QFrame>
#include <QLabel>

#include "attention.h"
#include "boardwidgets.h"
#include "counterface.h"
#include "game/colourchoice.h"
#include "layout.h"
#include "mainwindow.h"
#include "mainwindowview.h"

TurnMarks::TurnMarks(MainWindow& window, const MainWindowView& view)
    : QObject(&window), m_window(window), m_view(view) {
    for (int k = 0; k < GameModel::PlayerCount; ++k) {
        // Around the row's line: the disc, the name and the three figures.
        const double top = k == 0 ? 4080 : std::array<double, 4>{0, 120, 1080, 2040}[k];
        const double left = k == 0 ? 7560 : 7200;
        auto* frame = new QFrame(window.centralWidget());
        frame->setObjectName(QStringLiteral("fraTurn_%1").arg(k));
        frame->setFrameShape(QFrame::Box);
        frame->setLineWidth(2);
        frame->setStyleSheet(
            QStringLiteral("QFrame { border: 2px solid black; background: transparent; }"));
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout::place(frame, left - 60, top - 45, 7575, 345);
        frame->hide();
        frame->lower();
        m_frames[static_cast<std::size_t>(k)] = frame;
    }
    GameSession& session = window.session();
    GameModel& model = window.model();
    connect(&session, &GameSession::turnHolderChanged, this, &TurnMarks::showHolder);
    connect(&model, &GameModel::rowChanged, this, &TurnMarks::showFaces);
    connect(&model, &GameModel::counterChanged, this, &TurnMarks::showFaces);
    connect(&session, &GameSession::gameStarted, this, &TurnMarks::showFaces);
    showFaces();
}

void TurnMarks::showHolder(int slot) {
    const int before = m_holder;
    m_holder = slot;
    for (int k = 0; k < GameModel::PlayerCount; ++k) {
        const bool holds = k == slot;
        m_frames[static_cast<std::size_t>(k)]->setVisible(holds);
        QLabel* name = m_view.rowNames[static_cast<std::size_t>(k)];
        QFont font = name->font();
        font.setBold(holds);
        name->setFont(font);
    }
    //: The main window's title during the player's own turn.
    m_window.setWindowTitle(slot == 0 ? tr("Glyphquest - Your turn") : QStringLiteral("Glyphquest"));
    // A turn handed over the network may begin while the player looks at another window.
    if (slot == 0 && before != 0 && m_window.context().networkRole != NetworkRole::SinglePlayer)
        attention::turnBegins(&m_window);
}

void TurnMarks::showFaces() {
    const GameModel& model = m_window.model();
    QStringList rowNames;
    for (int k = 0; k < GameModel::PlayerCount; ++k) {
        const QString& name = model.row(k).name;
        // A player who left leaves its counter with its mark.
        if (!name.isEmpty()) m_counterNames[static_cast<std::size_t>(k)] = name;
        rowNames << name;
    }
    QStringList counterNames;
    for (const QString& name : m_counterNames) counterNames << name;
    // Before a network game the rows show placeholders, and an empty seat keeps "Game Host":
    // only the local player, players on the board and, once a network game runs, the seats
    // the game began with carry a mark, worked out over all of them from the start.
    const bool started = m_window.context().networkRole != NetworkRole::SinglePlayer &&
                         m_window.session().hasGameStarted();
    QStringList inGame;
    for (int k = 0; k < GameModel::PlayerCount; ++k) {
        const QString& row = rowNames[k];
        const bool seated = started && !row.isEmpty() && row != QLatin1String("Game Host");
        inGame << (k == 0 || model.counter(k).visible || seated ? counterNames[k] : QString());
    }
    const QStringList marks = colourchoice::counterMarks(inGame);
    for (int k = 0; k < GameModel::PlayerCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const PlayerRow& row = model.row(k);
        QLabel* disc = m_view.rowCounters[i];
        disc->setPixmap(counterface::picture(row.colour, row.name.isEmpty() ? QString() : marks[k]));
        // An empty seat's row shows no disc and says nothing of one.
        const QString rowWords =
            row.colour == NoCounter ? QString() : counterface::description(row.colour, row.name);
        disc->setToolTip(rowWords);
        disc->setAccessibleName(rowWords);

        const Counter& c = model.counter(k);
        QLabel* counter = m_view.counters[i];
        counter->setPixmap(counterface::picture(c.colour, marks[k]));
        const QString words = counterface::description(c.colour, counterNames[k]);
        counter->setToolTip(words);
        counter->setAccessibleName(words);
    }
}
