#pragma once

#include <QString>
#include <QStringList>

// The roster of remembered player names shown beside the name box of the setup dialog, with
// the name box text it works with. Entries stay sorted alphabetically ignoring letter case;
// duplicates and empty names are kept.
class Roster {
public:
    // The hint the empty name box shows (greyed, never its text); no name.
    static inline const QString DefaultLastPlayer = QStringLiteral("Enter your name here...");
    // The most entries a settings file can give (NumOf is a 16-bit count).
    static constexpr int MaxCount = 32767;

    int count() const { return static_cast<int>(m_entries.size()); }
    // Entry i in roster order, 0 <= i < count().
    const QString& entry(int i) const { return m_entries.at(i); }
    const QStringList& entries() const { return m_entries; }

    // The selected entry's index, or -1 when none is selected.
    int selectedIndex() const { return m_selected; }
    // Selects entry i; -1 (or any index outside the roster) clears the selection.
    void setSelectedIndex(int i);

    // Adds a name after every entry equal to it ignoring case; the selection keeps its
    // entry. Returns the new entry's index.
    int add(const QString& name);
    // Empties the roster and clears the selection.
    void clear();

    const QString& nameBoxText() const { return m_nameBox; }
    // The name box now holds `text`: selects the first entry that begins with it exactly
    // (letter case counts; empty text matches the first entry); no match keeps the selection.
    void setNameBoxText(const QString& text);
    // Enter typed in the name box: adds its text as a new entry; returns the entry's index.
    int enterPressed() { return add(m_nameBox); }
    // Double-click on the roster: the name box takes the selected entry's text. Returns false
    // (nothing changes) when no entry is selected.
    bool copySelectionToNameBox();

    // Fills the roster from the settings file (players NumOf down to 1), then sets the name
    // box to the last player (empty, selecting nothing, when none is kept or it is the hint). Replaces the current roster; names equal ignoring case keep
    // their order in the file, so a save and a load change nothing.
    void loadPlayerList(const QString& iniPath);
    // Writes NumOf, player1..playerN in roster order (at most MaxCount names) and the last
    // player `nameBoxText`; keys beyond N stay as they are. The file is written once. Returns false
    // when the file could not be written.
    bool savePlayerList(const QString& iniPath, const QString& nameBoxText) const;

    // The number of entries a NumOf value stands for: a plain decimal 0..MaxCount, anything
    // else (a sign, other text, empty, too large) counts as 0.
    static int parseCount(const QString& numOf);

private:
    int addBeforeEqual(const QString& name);
    int insertAt(int index, const QString& name);

    QStringList m_entries;
    int m_selected = -1;
    QString m_nameBox;
};
