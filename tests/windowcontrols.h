#pragma once

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QWidget>
#include <QtGlobal>

#include "boardwidgets.h"
#include "dictionaryview.h"
#include "historyview.h"

// The main window's controls, found by their object names as a screen reader or a test
// finds them. A control that is not there is a fault of the test (it stops at once), except
// the flying letter, which is there only while a letter flies.
class WindowControls {
public:
    explicit WindowControls(const QMainWindow& window)
        : m_window(window), m_client(*window.centralWidget()) {}

    DropLabel* square(int i) const { return find<DropLabel>("lblLetter", i); }
    QLabel* counter(int k) const { return find<QLabel>("imgCounter", k); }
    DropLabel* rowCounter(int k) const { return find<DropLabel>("imgPlayerCounter", k); }
    QLabel* rowName(int k) const { return find<QLabel>("lblPlayerName", k); }
    QLabel* rowTurns(int k) const { return find<QLabel>("lblNoOfTurns", k); }
    QLabel* rowTotal(int k) const { return find<QLabel>("lblPlayerScore", k); }
    QLabel* rowAverage(int k) const { return find<QLabel>("lblAverageScore", k); }
    QLabel* rowWordScore(int k) const { return find<QLabel>("lblWordScore", k); }
    QComboBox* wordBox(int k) const { return find<QComboBox>("cboWord", k); }
    DropLabel* die(int i) const { return find<DropLabel>("imgDie", i); }
    DropLabel* rackSlot(int i) const { return find<DropLabel>("lblMyLetters", i); }
    QLabel* flyingLetter() const {
        return m_client.findChild<QLabel*>(QStringLiteral("FlyingLetter"));
    }
    QPushButton* checkButton() const { return find<QPushButton>("cmdCheck"); }
    QPushButton* playButton() const { return find<QPushButton>("cmdSubmitWord"); }
    QPushButton* skipButton() const { return find<QPushButton>("cmdCant"); }
    QLabel* resultLine() const { return find<QLabel>("lblDictionaryResult"); }
    QLabel* headerDisc() const { return find<QLabel>("imgPlayerColour"); }
    QLabel* headerName() const { return find<QLabel>("lblPlayer"); }
    DictionaryView* dictionary() const { return find<DictionaryView>("webDictionary"); }
    HistoryView* history() const { return find<HistoryView>("rtbHistory"); }
    QLineEdit* chatEntry() const { return find<QLineEdit>("txtMessage"); }
    QPushButton* sendButton() const { return find<QPushButton>("cmdSend"); }
    QAction* exitAction() const { return findAction("mnuExit"); }
    QAction* newGameAction() const { return findAction("mnuNewGame"); }
    QAction* standingsAction() const { return findAction("mnuStandings"); }
    QAction* hintAction() const { return findAction("mnuHint"); }
    QAction* bestGamesAction() const { return findAction("mnuBestGames"); }
    QAction* traceAction() const { return findAction("mnuShowTrace"); }

private:
    // The window's own controls stand on its client area (the setup dialog, a window of its
    // own over it, has controls of the same names).
    template <class T>
    T* find(const char* name) const {
        T* found = m_client.findChild<T*>(QString::fromLatin1(name));
        if (!found) qFatal("The window has no control named %s", name);
        return found;
    }
    template <class T>
    T* find(const char* name, int i) const {
        const QString full = QString::fromLatin1(name) + QLatin1Char('_') + QString::number(i);
        T* found = m_client.findChild<T*>(full);
        if (!found) qFatal("The window has no control named %s", qPrintable(full));
        return found;
    }

    QAction* findAction(const char* name) const {
        auto* found = m_window.findChild<QAction*>(QString::fromLatin1(name));
        if (!found) qFatal("The window has no menu item named %s", name);
        return found;
    }

    const QMainWindow& m_window;
    const QWidget& m_client;
};

// The controls of `window` (the main window).
inline WindowControls controls(const QMainWindow& window) { return WindowControls(window); }
