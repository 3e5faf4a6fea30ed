// The settings file's reader and writer on any file: reads agree with each other, a write
// reads back, leaves every other entry as it was and changes nothing when repeated, and a
// roster survives a save and a load in the same order.
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include "fuzzinput.h"
#include "setup/inifile.h"
#include "setup/iniparse.h"
#include "setup/roster.h"

namespace {

const QTemporaryDir& scratch() {
    static const QTemporaryDir dir;
    return dir;
}

void writeFile(const QString& path, QByteArrayView bytes) {
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes.data(), bytes.size()) == bytes.size());
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A section or key name the file can hold: not empty, no blanks at its ends, no control
// character and none of [ ] = (the game's own names all are).
bool isPlainName(const QString& name) {
    if (name.isEmpty() || name.front() == ' ' || name.back() == ' ') return false;
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c == '[' || c == ']' || c == '=')
            return false;
    }
    return true;
}

// A value that reads back as written: no blanks at its ends, no line break, not quoted.
bool readsBackAsWritten(const QString& value) {
    if (value.size() > iniparse::MaxValueLength) return false;
    if (value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n'))) return false;
    const QString blanks = QStringLiteral(" \t\r\v\f");
    if (!value.isEmpty() && (blanks.contains(value.front()) || blanks.contains(value.back())))
        return false;
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return false;
    return true;
}

// Every (section, key) the file names, in file order.
QList<QPair<QString, QString>> namedEntries(QByteArrayView file) {
    QList<QPair<QString, QString>> out;
    QString section;
    bool inSection = false;
    iniparse::forEachLine(file, [&](QByteArrayView raw) {
        const iniparse::Line line = iniparse::parseLine(raw);
        if (line.kind == iniparse::Line::Section) {
            section = iniparse::toText(line.name);
            inSection = true;
        } else if (line.kind == iniparse::Line::Entry && inSection && out.size() < 40) {
            out.append({section, iniparse::toText(line.name)});
        }
        return true;
    });
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const QString section = QString::fromLatin1(in.take(in.byte() % 12));
    const QString key = QString::fromLatin1(in.take(in.byte() % 12));
    const QString value = QString::fromLatin1(in.take(in.byte()));
    const QByteArrayView file(in.rest());
    const QString path = scratch().filePath(QStringLiteral("Settings.ini"));

    writeFile(path, file);
    const QList<QPair<QString, QString>> entries = namedEntries(file);
    const QString missing = QStringLiteral("\x01missing");
    QList<QString> before;
    const iniparse::Snapshot snapshot = iniparse::Snapshot::load(path);
    for (const auto& [s, k] : entries) {
        before.append(inifile::readSetting(path, s, k, missing));
        FUZZ_CHECK(snapshot.value(s, k, missing) == before.back());
        FUZZ_CHECK(before.back().size() <= iniparse::MaxValueLength);
    }

    // A roster read from the file comes back the same after a save and a load.
    Roster roster;
    roster.loadPlayerList(path);
    if (roster.count() <= 2000) {
        bool stable = true;
        for (const QString& name : roster.entries()) stable = stable && readsBackAsWritten(name);
        const QStringList loaded = roster.entries();
        FUZZ_CHECK(roster.savePlayerList(path, QStringLiteral("last")));
        roster.loadPlayerList(path);
        if (stable) FUZZ_CHECK(roster.entries() == loaded);
        writeFile(path, file);
    }

    FUZZ_CHECK(inifile::writeSetting(path, section, key, value));
    const QByteArray written = readFile(path);
    const bool plain = isPlainName(section) && isPlainName(key);
    if (plain && readsBackAsWritten(value)) {
        FUZZ_CHECK(inifile::readSetting(path, section, key, missing) == value);
    }
    if (plain) {
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const auto& [s, k] = entries[i];
            if (s.toCaseFolded() == section.toCaseFolded() &&
                k.toCaseFolded() == key.toCaseFolded())
                continue;
            FUZZ_CHECK(inifile::readSetting(path, s, k, missing) == before[i]);
        }
    }
    FUZZ_CHECK(inifile::writeSetting(path, section, key, value));
    if (plain) FUZZ_CHECK(readFile(path) == written);
    return 0;
}
