/*
 * Builds the About page and the texts it quotes. Both notice functions go through notice(), which
 * tries the compiled-in resource, then the installed file, then a short built-in text, so the page
 * has something to show even when neither file opens. aboutHtml() joins these with translated
 * credits, reading the files and translations anew at each call.
 */
#include "aboutinfo.h"

#include <QCoreApplication>
#include <QFile>

#ifndef GLYPHQUEST_VERSION
// A value given by the build must itself be a quoted string literal, since QStringLiteral() is
// applied to the macro.
#define GLYPHQUEST_VERSION "0.1"
#endif
#ifndef GLYPHQUEST_LICENSE
#define GLYPHQUEST_LICENSE "MIT"
#endif

namespace {

// A notice compiled into the program from the Debian package's copyright file, or the
// installed copyright file, or `fallback`.
QString notice(const QString& resource, const QString& installed, const char* fallback) {
    for (const QString& path : {resource, installed}) {
        QFile file(path);
        // The first file that opens wins, even an empty one; the fallback serves only when neither
        // opens.
        if (file.open(QIODevice::ReadOnly)) return QString::fromUtf8(file.readAll());
    }
    return QString::fromUtf8(fallback);
}

}  // namespace

namespace about {

QString version() { return QStringLiteral(GLYPHQUEST_VERSION); }

QString wordListNotice() {
    return notice(QStringLiteral(":/notices/scowl-copyright"),
                  QStringLiteral("/usr/share/doc/wamerican-huge/copyright"),
                  "SCOWL (Spell Checker Oriented Word Lists), Copyright 2000-2011 by Kevin "
                  "Atkinson, and the copyrights of its sources: see "
                  "/usr/share/doc/wamerican-huge/copyright.");
}

QString wordNetNotice() {
    return notice(QStringLiteral(":/notices/wordnet-copyright"),
                  QStringLiteral("/usr/share/doc/wordnet-base/copyright"),
                  "WordNet 3.0 Copyright 2006 by Princeton University. All rights reserved. "
                  "See /usr/share/doc/wordnet-base/copyright.");
}

QString aboutHtml() {
    // Notices are plain text: escaping keeps characters such as angle brackets and ampersands from
    // being read as markup, and pre-wrap keeps their line breaks while still wrapping long lines.
    const auto pre = [](const QString& text) {
        return QStringLiteral(
                   "<p style=\"white-space:pre-wrap; font-family:monospace; "
                   "font-size:small\">") +
               text.toHtmlEscaped() + QStringLiteral("</p>");
    };
    // Unlike pre, this puts its text in as HTML without escaping, so plain text from elsewhere
    // must be escaped by the caller.
    const auto para = [](const QString& text) {
        return QStringLiteral("<p>") + text + QStringLiteral("</p>");
    };
    // Takes HTML too. In the page below, each arg() binds to its own string before the joining, so
    // a percent sign followed by a digit inside a notice is never taken for a placeholder.
    const auto heading = [](const QString& text) {
        return QStringLiteral("<h3>") + text + QStringLiteral("</h3>");
    };
    // The notices themselves stay as their authors wrote them.
    return QStringLiteral("<h2>Glyphquest %1</h2>").arg(version().toHtmlEscaped()) +
           para(QCoreApplication::translate("About",
                                            "A board-and-word game for one to four players.")) +
           //: %1 is the licence's short name, such as MIT.
           para(QCoreApplication::translate("About",
                                            "Glyphquest is distributed under the licence %1.")
                    .arg(QStringLiteral(GLYPHQUEST_LICENSE))) +
           heading(QCoreApplication::translate("About", "Credits")) +
           para(QCoreApplication::translate(
               "About",
               "The word list is compiled from SCOWL (Spell Checker Oriented Word Lists) by "
               "Kevin Atkinson and its contributors, as packaged by Debian in wamerican-huge, "
               "wbritish-huge and wcanadian-huge.")) +
           para(QCoreApplication::translate(
               "About",
               "Meanings come from WordNet 3.0, Princeton University, as packaged by Debian in "
               "wordnet-base, served by the game's own glyphdefs.")) +
           para(
               QCoreApplication::translate("About", "The pictures are drawn by the game itself.")) +
           heading(QCoreApplication::translate("About", "Licence of the word lists")) +
           pre(wordListNotice()) +
           heading(QCoreApplication::translate("About", "Licence of WordNet")) +
           pre(wordNetNotice());
}

}  // namespace about
