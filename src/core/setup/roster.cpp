#include "setup/roster.h"

#include <algorithm>

#include "setup/iniparse.h"

namespace {

const QString PlayersSection = QStringLiteral("Players");
const QString GeneralSection = QStringLiteral("General");
const QString NumOfKey = QStringLiteral("NumOf");
const QString LastPlayerKey = QStringLiteral("LastPlayer");

QString playerKey(int n) { return QStringLiteral("player") + QString::number(n); }

bool lessIgnoringCase(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

}  // namespace

void Roster::setSelectedIndex(int i) { m_selected = (i >= 0 && i < count()) ? i : -1; }

int Roster::add(const QString& name) {
    const auto at = std::upper_bound(m_entries.cbegin(), m_entries.cend(), name, lessIgnoringCase);
    return insertAt(static_cast<int>(at - m_entries.cbegin()), name);
}

int Roster::addBeforeEqual(const QString& name) {
    const auto at = std::lower_bound(m_entries.cbegin(), m_entries.cend(), name, lessIgnoringCase);
    return insertAt(static_cast<int>(at - m_entries.cbegin()), name);
}

int Roster::insertAt(int index, const QString& name) {
    m_entries.insert(index, name);
    if (m_selected >= index) ++m_selected;
    return index;
}

void Roster::clear() {
    m_entries.clear();
    m_selected = -1;
}

void Roster::setNameBoxText(const QString& text) {
    m_nameBox = text;
    for (int i = 0; i < count(); ++i) {
        if (m_entries.at(i).startsWith(text, Qt::CaseSensitive)) {
            m_selected = i;
            return;
        }
    }
}

bool Roster::copySelectionToNameBox() {
    if (m_selected < 0) return false;
    setNameBoxText(m_entries.at(m_selected));
    return true;
}

int Roster::parseCount(const QString& numOf) {
    if (numOf.isEmpty()) return 0;
    int value = 0;
    for (QChar c : numOf) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return 0;
        value = value * 10 + (c.unicode() - '0');
        if (value > MaxCount) return 0;
    }
    return value;
}

void Roster::loadPlayerList(const QString& iniPath) {
    // One read of the file serves every key: a long roster costs one pass, not one per name.
    const iniparse::Snapshot file = iniparse::Snapshot::load(iniPath);
    clear();
    const int n = parseCount(file.value(PlayersSection, NumOfKey, QStringLiteral("0")));
    // Read from the last name up, each before its equals: names equal ignoring case keep the
    // order they were saved in.
    for (int i = n; i >= 1; --i)
        addBeforeEqual(file.value(PlayersSection, playerKey(i), QString()));
    // The hint is no name: a file that kept it (or none) leaves the name box empty, and an
    // empty box selects nothing at the start.
    const QString last = file.value(GeneralSection, LastPlayerKey, QString());
    if (last.isEmpty() || last == DefaultLastPlayer)
        m_nameBox.clear();
    else
        setNameBoxText(last);
}

bool Roster::savePlayerList(const QString& iniPath, const QString& nameBoxText) const {
    iniparse::Document doc;
    if (!doc.load(iniPath)) return false;
    // A longer roster could not be read back (NumOf is a 16-bit count): keep the first names.
    const int n = std::min(count(), MaxCount);
    doc.set(PlayersSection, NumOfKey, QString::number(n));
    for (int i = 1; i <= n; ++i) doc.set(PlayersSection, playerKey(i), m_entries.at(i - 1));
    doc.set(GeneralSection, LastPlayerKey, nameBoxText);
    return doc.save(iniPath);
}
