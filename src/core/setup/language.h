#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QCoreApplication;
class QTranslator;

// Reads one environment variable by name; empty when unset.
using EnvironmentReader = std::function<QString(const char*)>;

// The languages the desktop asks for, most wanted first, as locale names ("de_DE", "fr"), from
// LANGUAGE (a colon-separated list), else LC_ALL, LC_MESSAGES and LANG. Empty for the game's
// own English: nothing set, or the C locale (an LC_ALL of C or POSIX overrides LANGUAGE).
QStringList desktopLanguages(const EnvironmentReader& environment);

// The process's own environment.
EnvironmentReader systemEnvironment();

// The game's translations and Qt's own, installed into the running application for the first
// of `languages` that the game has a translation for. English, the language the game is written
// in, stops the search. Returns that language ("de", "fr"), or empty when the game stays in
// English. The number and date formats follow the chosen language.
QString installTranslations(QCoreApplication& app, const QString& translationsFolder,
                            const QStringList& languages);
