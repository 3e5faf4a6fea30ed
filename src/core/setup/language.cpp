/*
 * Finds the player's languages in environment variables and installs the translations of the first
 * one that has a game catalogue. desktopLanguages() returns them in order of preference, reading
 * through a replaceable EnvironmentReader; installTranslations() walks that list and returns the
 * code of the language installed, or an empty string for none.
 */
#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// A locale as the environment spells it ("de_DE.UTF-8@euro") without its code set and
// modifier; empty for the C locale.
QString localeName(const QString& value) {
    QString name = value.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    if (name == QLatin1String("C") || name == QLatin1String("POSIX")) return QString();
    return name;
}

// An unset variable gives an empty name too, so the value itself is tested first.
bool isCLocale(const QString& value) {
    return !value.isEmpty() && localeName(value).isEmpty();
}

}  // namespace

QStringList desktopLanguages(const EnvironmentReader& environment) {
    const QString all = environment("LC_ALL");
    if (isCLocale(all)) return {};
    QStringList languages;
    for (const QString& entry :
         environment("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString name = localeName(entry);
        if (!name.isEmpty() && !languages.contains(name)) languages << name;
    }
    if (!languages.isEmpty()) return languages;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = environment(variable);
        if (value.isEmpty()) continue;
        const QString name = localeName(value);
        // The first variable that is set decides, even for the C locale: LC_MESSAGES=C with
        // LANG=de_DE gives no language.
        return name.isEmpty() ? QStringList() : QStringList{name};
    }
    return {};
}

EnvironmentReader systemEnvironment() {
    return [](const char* name) { return qEnvironmentVariable(name); };
}

QString installTranslations(QCoreApplication& app, const QString& translationsFolder,
                            const QStringList& languages) {
    for (const QString& language : languages) {
        const QLocale locale(language);
        // English ends the walk instead of being skipped: with en:de, German must not be
        // installed.
        if (locale.language() == QLocale::English || locale.language() == QLocale::C) break;
        auto* game = new QTranslator(&app);
        if (!game->load(locale, QStringLiteral("glyphquest"), QStringLiteral("_"),
                        translationsFolder)) {
            delete game;
            continue;
        }
        QCoreApplication::installTranslator(game);
        auto* qt = new QTranslator(&app);
        // Qt's own texts are optional; without them the game's translation stays installed.
        if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt);
        } else {
            delete qt;
        }
        QLocale::setDefault(locale);
        return QLocale::languageToCode(locale.language());
    }
    return QString();
}
