#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// The text form of every message between copies of the game: a frame is messageMarker,
// fieldSeparator, the keyword and, for every field, one more fieldSeparator and the field.
namespace wire {

// "§¶€||þ°µñÐ": the ten characters every frame begins with.
const QString& messageMarker();
// "§þ": the two characters in front of the keyword and of every field.
const QString& fieldSeparator();

// messageMarker + fieldSeparator + text: the whole frame as text.
QString frameText(const QString& text);

// A received frame split into its pieces at every fieldSeparator, empty pieces kept.
class ReceivedMessage {
public:
    explicit ReceivedMessage(const QString& raw);

    // The whole received text, marker included.
    const QString& raw() const { return m_raw; }
    // Whether piece 0 is exactly messageMarker (otherwise the data is to be ignored).
    bool hasMarker() const;
    // Piece 1, or empty text when there is none.
    QString keyword() const;
    // Number of fields after the keyword.
    int fieldCount() const;
    // Field n (1 = the first after the keyword), or nullopt when the message has fewer.
    std::optional<QString> field(int n) const;

private:
    QString m_raw;
    QStringList m_pieces;
};

// Plain decimal reading: an optional minus sign and one or more digits 0..9, nothing else.
// nullopt when the text is not such a number or lies outside [min, max].
std::optional<qint64> parseNumber(QStringView text, qint64 min, qint64 max);

}  // namespace wire
