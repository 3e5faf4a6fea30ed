#pragma once

#include <QObject>
#include <QString>

#include "setup/roster.h"

class ClickablePicture;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QWidget;

// The setup dialog's frame "Select your name and colour": the name box, the roster of
// remembered names beside it (kept in Settings.ini) and the player's counter, which a click
// turns to another colour.
class RosterPanel : public QObject {
    Q_OBJECT
public:
    // Builds the frame on `dialog`, which owns its controls.
    explicit RosterPanel(QWidget* dialog);

    // Fills the roster and the name box from the settings file at `settingsPath`.
    void load(const QString& settingsPath);
    // Writes the roster and the name box (as LastPlayer) to the settings file.
    void save(const QString& settingsPath) const;

    const Roster& roster() const { return m_roster; }
    // The name box text.
    QString name() const;
    void setName(const QString& name);
    // Shows counter colour `colour` (1..6) in the counter picture.
    void showCounter(int colour);
    // Takes the roster and the name box text of `previous`.
    void keepChoicesOf(const RosterPanel& previous);

signals:
    // Enter in the name box added its name to the roster: it should be kept at once.
    void nameEntered();
    // The counter picture was clicked.
    void counterClicked();

private:
    void showRoster();
    void showSelection();
    void nameChanged(const QString& text);
    void enterPressed();
    void rosterDoubleClicked();

    Roster m_roster;
    bool m_syncing = false;
    QGroupBox* m_frame = nullptr;
    QLabel* m_note = nullptr;
    ClickablePicture* m_counter = nullptr;
    QLineEdit* m_nameBox = nullptr;
    QListWidget* m_list = nullptr;
};
