#include "game/board.h"

#include <QCoreApplication>

namespace {

// Letters of squares 0..75; '.' marks a special square.
constexpr char kLetters[] =
    ".MQETGKSPFAOPZR"  // 0..14
    ".FV"              // 15..17
    ".OUSXJHDUGN"      // 18..28
    ".BECDR"           // 29..34
    ".EOMDSTYILA"      // 35..45
    ".PL"              // 46..48
    ".NFICXHGTIOLBMH"  // 49..63
    ".IANESWREBCA";    // 64..75
static_assert(sizeof(kLetters) - 1 == Board::SquareCount);

// A special square's caption: its words after `indent` spaces, which set where the board's
// word wrap breaks the line.
void setSpecial(Square& s, SquareKind kind, int indent, const QString& words) {
    s.kind = kind;
    s.letter = QChar();
    s.caption = QString(indent, QLatin1Char(' ')) + words;
}

}  // namespace

const Board& Board::instance() {
    static const Board board;
    return board;
}

Board::Board() {
    for (int i = 0; i < SquareCount; ++i) {
        Square& s = m_squares[static_cast<std::size_t>(i)];
        s.index = static_cast<qint16>(i);
        s.letter = QLatin1Char(kLetters[i]);
        s.caption = QString(s.letter);
        s.size = OrdinarySize;
        if (i == 0) { s.left = 120; s.top = 120; }
        else if (i <= 14) { s.left = 960 + 360 * (i - 1); s.top = 600; }
        else if (i == 15) { s.left = 6000; s.top = 120; }
        else if (i <= 17) { s.left = 6000; s.top = 960 + 360 * (i - 16); }
        else if (i == 18) { s.left = 6000; s.top = 1680; }
        else if (i <= 28) { s.left = 5640 - 360 * (i - 19); s.top = 1680; }
        else if (i == 29) { s.left = 1560; s.top = 1200; }
        else if (i <= 34) { s.left = 2040; s.top = 2040 + 360 * (i - 30); }
        else if (i == 35) { s.left = 1560; s.top = 3840; }
        else if (i <= 45) { s.left = 2400 + 360 * (i - 36); s.top = 3840; }
        else if (i == 46) { s.left = 6000; s.top = 3360; }
        else if (i <= 48) { s.left = 6000; s.top = 4200 + 360 * (i - 47); }
        else if (i == 49) { s.left = 6000; s.top = 4920; }
        else if (i <= 63) { s.left = 5640 - 360 * (i - 50); s.top = 4920; }
        else if (i == 64) { s.left = 120; s.top = 4920; }
        else { s.left = 600; s.top = 4560 - 360 * (i - 65); }
    }
    auto& sq = m_squares;
    //: The caption of a large special square on the board, in capitals; its font shrinks
    //: to fit the square.
    const QString vowel = QCoreApplication::translate("Board", "SELECT ANY VOWEL");
    //: The caption of a large special square on the board, in capitals; its font shrinks
    //: to fit the square.
    const QString again = QCoreApplication::translate("Board", "ROLL ALL DICE AGAIN");
    //: The caption of a large special square on the board, in capitals; its font shrinks
    //: to fit the square.
    const QString doubled = QCoreApplication::translate("Board", "DOUBLE WORD SCORE");
    //: The caption of a large special square on the board, in capitals; its font shrinks
    //: to fit the square.
    const QString consonant = QCoreApplication::translate("Board", "SELECT ANY CONSONANT");
    setSpecial(sq[0], SquareKind::SelectAnyVowel, 3, vowel);
    setSpecial(sq[35], SquareKind::SelectAnyVowel, 1, vowel);
    setSpecial(sq[15], SquareKind::RollAllDiceAgain, 3, again);
    setSpecial(sq[46], SquareKind::RollAllDiceAgain, 3, again);
    setSpecial(sq[18], SquareKind::DoubleWordScore, 2, doubled);
    setSpecial(sq[49], SquareKind::DoubleWordScore, 2, doubled);
    setSpecial(sq[29], SquareKind::SelectAnyConsonant, 2, consonant);
    setSpecial(sq[64], SquareKind::SelectAnyConsonant, 1, consonant);
    for (int i : {0, 15, 18, 29, 35, 46, 49, 64}) sq[static_cast<std::size_t>(i)].size = LargeSize;
}

QPointF Board::counterPosition(int i) const {
    const Square& s = square(i);
    return QPointF(s.left + s.size / 2 - CounterSize / 2, s.top + s.size / 2 - CounterSize / 2);
}

bool isVowelCaption(const QString& caption) {
    return caption.size() == 1 && QStringLiteral("AEIOU").contains(caption.at(0));
}

bool isConsonantCaption(const QString& caption) {
    return caption.size() == 1 && QStringLiteral("BCDFGHJKLMNPQRSTVWXYZ").contains(caption.at(0));
}

int stepAlongTrack(int from, int steps) {
    int r = (from + steps) % Board::SquareCount;
    if (r < 0) r += Board::SquareCount;
    return r;
}
