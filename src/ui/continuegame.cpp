#include "continuegame.h"

#include <QFileInfo>
#include <QPushButton>

#include "fonts.h"
#include "layout.h"
#include "named.h"

ContinueGame::ContinueGame(QWidget& dialog, QString continueFile, QObject* parent)
    : QObject(parent), m_file(std::move(continueFile)) {
    //: A button of the setup dialog beside "Single Player Game": takes up the game saved when
    //: the program last ended. Keep it short.
    m_button = named(new QPushButton(tr("Continue Game"), &dialog), QStringLiteral("cmdContinueGame"));
    m_button->setFont(fonts::font(QStringLiteral("MS Sans Serif"), 9.75));
    // On the mode buttons' row, below the computer players' frame.
    layout::place(m_button, 5295, 2880, 2880, 735);
    connect(m_button, &QPushButton::clicked, this, [this] { emit continueRequested(m_file); });
    refresh();
}

void ContinueGame::refresh() {
    const bool there = !m_file.isEmpty() && QFileInfo(m_file).isFile();
    m_button->setEnabled(there);
    m_button->setToolTip(there ? tr("Takes up the game saved when Glyphquest last ended.")
                               : tr("No game was saved when Glyphquest last ended."));
}
