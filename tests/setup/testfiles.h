/*
 * Gives each test its own temporary folder with whole-file access to it, and prints Qt strings as
 * quoted text when an assertion fails. The helpers turn a bare name into a path inside that
 * folder.
 */
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <ostream>

// Readable failure messages for Qt strings.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QByteArray& bytes, std::ostream* os) {
    *os << '"' << bytes.toStdString() << '"';
}

// A scratch folder with helpers to write and read whole files in it.
class ScratchDir : public ::testing::Test {
protected:
    QString path(const QString& name) const { return m_dir.path() + QLatin1Char('/') + name; }
    QString ini() const { return path(QStringLiteral("Settings.ini")); }

    void write(const QString& name, const QByteArray& bytes) const {
        QFile f(path(name));
        // A failed ASSERT here returns from this helper only; the calling test carries on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    void writeIni(const QByteArray& bytes) const { write(QStringLiteral("Settings.ini"), bytes); }

    QByteArray read(const QString& name) const {
        QFile f(path(name));
        // A file that cannot be opened reads the same as an empty one; listing() tells them apart.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QByteArray readIni() const { return read(QStringLiteral("Settings.ini")); }

    // The names in the folder, sorted.
    QStringList listing() const {
        return QDir(m_dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    // Deleted with its contents when the fixture object goes, so no file outlives its test.
    QTemporaryDir m_dir;
};
