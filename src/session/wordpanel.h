#pragma once

#include <QObject>
#include <QString>

#include "game/gamerules.h"

// The word panel as shown: the result line below the rack, whether Play Word may be pressed,
// and the dictionary panel's header naming whose word it shows.
class WordPanel : public QObject {
    Q_OBJECT
public:
    explicit WordPanel(QObject* parent = nullptr) : QObject(parent) {}

    const QString& resultLine() const { return m_resultLine; }
    // Whether a checked word may be played.
    bool playEnabled() const { return m_playEnabled; }
    // Play Word opens or closes (its owner tells the buttons).
    void setPlayEnabled(bool on) { m_playEnabled = on; }
    // The result line says what Check Word found (nothing for nothing to check).
    void showCheck(const gamerules::WordCheck& check);
    // The turn is over: the result line of its checks goes.
    void clearResultLine();

    // The dictionary panel header: whose word is shown (none before the first word).
    bool headerShown() const { return m_headerShown; }
    qint16 headerColour() const { return m_headerColour; }
    const QString& headerName() const { return m_headerName; }
    // The header names `name`, with counter picture `colour`.
    void showHeader(const QString& name, qint16 colour);

signals:
    void resultLineChanged();
    void headerChanged();

private:
    bool m_playEnabled = false;
    QString m_resultLine;
    bool m_headerShown = false;
    qint16 m_headerColour = 6;
    QString m_headerName;
};
