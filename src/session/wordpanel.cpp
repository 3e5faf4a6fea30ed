#include "wordpanel.h"

void WordPanel::showCheck(const gamerules::WordCheck& check) {
    using Result = gamerules::WordCheck::Result;
    switch (check.result) {
        case Result::Nothing:
            return;  // a token alone is no word
        case Result::Gap:
            m_resultLine = tr("Please arrange the letters to make a proper word.");
            break;
        case Result::NotFound:
            //: The line below the rack after Check Word; %1 is the word in capitals.
            m_resultLine = tr("\"%1\" was not found in spellchecker.").arg(check.word.toUpper());
            break;
        case Result::Found:
            //: The line below the rack after Check Word; %1 is the word, %n its points.
            m_resultLine =
                tr("\"%1\" was found in spellchecker & scores %n points.", nullptr, check.score)
                    .arg(check.word);
            break;
    }
    emit resultLineChanged();
}

void WordPanel::clearResultLine() {
    if (m_resultLine.isEmpty()) return;
    m_resultLine.clear();
    emit resultLineChanged();
}

void WordPanel::showHeader(const QString& name, qint16 colour) {
    m_headerShown = true;
    m_headerColour = colour;
    m_headerName = name;
    emit headerChanged();
}
