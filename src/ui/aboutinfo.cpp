#include "aboutinfo.h"

#include <QFile>

#ifndef GLYPHQUEST_VERSION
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
        if (file.open(QIODevice::ReadOnly)) return QString::fromUtf8(file.readAll());
    }
    return QString::fromUtf8(fallback);
}

}  // namespace

namespace about {

QString Version() { return QStringLiteral(GLYPHQUEST_VERSION); }

QString WordListNotice() {
    return notice(QStringLiteral(":/notices/scowl-copyright"),
                  QStringLiteral("/usr/share/doc/wamerican-huge/copyright"),
                  "SCOWL (Spell Checker Oriented Word Lists), Copyright 2000-2011 by Kevin "
                  "Atkinson, and the copyrights of its sources: see "
                  "/usr/share/doc/wamerican-huge/copyright.");
}

QString WordNetNotice() {
    return notice(QStringLiteral(":/notices/wordnet-copyright"),
                  QStringLiteral("/usr/share/doc/wordnet-base/copyright"),
                  "WordNet 3.0 Copyright 2006 by Princeton University. All rights reserved. "
                  "See /usr/share/doc/wordnet-base/copyright.");
}

QString AboutHtml() {
    const auto pre = [](const QString& text) {
        return QStringLiteral(
                   "<p style=\"white-space:pre-wrap; font-family:monospace; "
                   "font-size:small\">") +
               text.toHtmlEscaped() + QStringLiteral("</p>");
    };
    return QStringLiteral(
               "<h2>Glyphquest %1</h2>"
               "<p>A board-and-word game for one to four players.</p>"
               "<p>Glyphquest is distributed under the licence %2.</p>"
               "<h3>Credits</h3>"
               "<p>The word list is compiled from SCOWL (Spell Checker Oriented Word "
               "Lists) by Kevin Atkinson and its contributors, as packaged by Debian "
               "in wamerican-huge, wbritish-huge and wcanadian-huge.</p>"
               "<p>Meanings come from WordNet 3.0, Princeton University, as packaged "
               "by Debian in wordnet-base, served by the game's own glyphdefs.</p>"
               "<p>The pictures are drawn by the game itself.</p>"
               "<h3>Licence of the word lists</h3>")
               .arg(Version().toHtmlEscaped(), QStringLiteral(GLYPHQUEST_LICENSE)) +
           pre(WordListNotice()) + QStringLiteral("<h3>Licence of WordNet</h3>") +
           pre(WordNetNotice());
}

}  // namespace about
