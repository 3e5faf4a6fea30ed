#pragma once

#include <QObject>
#include <QString>

class GameSession;
class QAction;
class QWidget;
class SavedGameKeeper;

// File > "Save Game As..." (Ctrl+S) and File > "Open Game..." (Ctrl+O) in the main window, with
// the desktop's file dialog. Both are disabled in network games, and their tooltips say why.
class SavedGameMenu : public QObject {
    Q_OBJECT
public:
    // Adds both actions above File > Exit of `mainWindow` (found by its object names).
    SavedGameMenu(QWidget& mainWindow, GameSession& session, SavedGameKeeper& keeper,
                  QObject* parent = nullptr);

    QAction& saveAction() { return *m_save; }
    QAction& openAction() { return *m_open; }
    // The file name a saved game gets: "*.glyphquest".
    static QString fileFilter();

signals:
    // The player chose the saved game `path` to open.
    void openRequested(const QString& path);
    // Saving to `path` failed; `text` says why.
    void saveFailed(const QString& path, const QString& text);

private:
    void refresh();
    void askSavePath();
    void askOpenPath();

    QWidget& m_window;
    GameSession& m_session;
    SavedGameKeeper& m_keeper;
    QAction* m_save = nullptr;
    QAction* m_open = nullptr;
};
