#pragma once

#include <QObject>
#include <QString>

class QPushButton;
class QWidget;

// "Continue Game" in the setup dialog, beside the two mode buttons: enabled only while a game
// saved on leaving is there to take up.
class ContinueGame : public QObject {
    Q_OBJECT
public:
    // Puts the button on `dialog` for the game saved in `continueFile`.
    ContinueGame(QWidget& dialog, QString continueFile, QObject* parent = nullptr);

    // Enables the button when the saved game is there, disables it when not.
    void refresh();
    QPushButton& button() { return *m_button; }

signals:
    // The player asked to take up the game in `path`.
    void continueRequested(const QString& path);

private:
    QString m_file;
    QPushButton* m_button = nullptr;
};
