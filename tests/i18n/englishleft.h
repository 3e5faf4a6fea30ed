#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>

// What the language tests share: the sentences of an English text and putting the game back
// into English between languages.
namespace englishleft {

// The sentences, headings, list items and lines of `text` that have at least two words.
inline QStringList sentences(const QString& text) {
    static const QRegularExpression end(QStringLiteral("(?<=[.!?])\\s+|\\n"));
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    QStringList sentences;
    for (const QString& piece : text.split(end, Qt::SkipEmptyParts)) {
        const QString sentence = piece.simplified();
        auto words = word.globalMatch(sentence);
        int count = 0;
        while (count < 2 && words.hasNext()) {
            words.next();
            ++count;
        }
        if (count >= 2) sentences << sentence;
    }
    return sentences;
}

// The sentences of `english` still found in `translated`, less those in `kept`.
inline QStringList left(const QString& english, const QString& translated,
                        const QString& kept = QString()) {
    QStringList left;
    const QString simple = translated.simplified();
    const QString keptSimple = kept.simplified();
    for (const QString& sentence : sentences(english))
        if (simple.contains(sentence) && !keptSimple.contains(sentence)) left << sentence;
    return left;
}

// Takes out every translator the application holds and the default locale with them.
inline void backToEnglish() {
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

}  // namespace englishleft
