/*
 * Reads and writes single settings and offers small path helpers. readSetting() scans the file
 * anew on each call and stops at the first match; writeSetting() loads the whole file into an
 * iniparse::Document, changes one entry and saves it. It makes no folder, so a missing one has to
 * be made with makePath() first.
 */
#include "setup/inifile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "setup/iniparse.h"

namespace inifile {
namespace {

using iniparse::Line;

bool sameName(QByteArrayView fileName, const QString& foldedWanted) {
    return iniparse::foldName(fileName) == foldedWanted;
}

}  // namespace

QString readSetting(const QString& iniPath, const QString& section, const QString& key,
                    const QString& defaultValue) {
    QString result = defaultValue;
    const QString sectionFold = section.toCaseFolded();
    const QString keyFold = key.toCaseFolded();
    QFile file(iniPath);
    if (!iniPath.isEmpty() && file.open(QIODevice::ReadOnly)) {
        const QByteArray data = file.readAll();
        bool inSection = false;
        iniparse::forEachLine(data, [&](QByteArrayView raw) {
            const Line line = iniparse::parseLine(raw);
            if (line.kind == Line::Section) {
                // Each header sets the flag anew, so a section that appears twice is searched in
                // both places.
                inSection = sameName(line.name, sectionFold);
            } else if (line.kind == Line::Entry && inSection && sameName(line.name, keyFold)) {
                result = iniparse::toText(line.value);
                return false;
            }
            return true;
        });
    }
    // The default value is cut as well, not only one from the file.
    if (result.size() > iniparse::MaxValueLength) result.truncate(iniparse::MaxValueLength);
    return result;
}

bool writeSetting(const QString& iniPath, const QString& section, const QString& key,
                  const QString& value) {
    iniparse::Document doc;
    // Stopping here keeps an existing file that could not be read from being replaced.
    if (!doc.load(iniPath)) return false;
    doc.set(section, key, value);
    return doc.save(iniPath);
}

bool fileExists(const QString& path) {
    if (path.isEmpty()) return false;
    return QFileInfo(path).isFile();
}

void makePath(const QString& path) {
    // Collect the missing ancestors innermost first, then create them outermost first.
    QStringList missing;
    QString current = path;
    for (;;) {
        const qsizetype slash = current.lastIndexOf(QLatin1Char('/'));
        if (slash < 0) break;
        const QString parent = current.left(slash);
        if (parent.isEmpty()) break;
        const QFileInfo info(parent);
        // A symbolic link ends the walk even when its target is missing, which exists() alone
        // would report as absent.
        if (info.exists() || info.isSymLink()) break;
        missing.prepend(parent);
        current = parent;
    }
    for (const QString& folder : missing) {
        if (!QDir().mkdir(folder)) return;
    }
}

}  // namespace inifile
