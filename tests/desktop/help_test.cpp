// Help > Contents tells how to play against the computer, by the setup dialog's own captions.
#include <gtest/gtest.h>

#include "helpwindows.h"

TEST(HelpContents, NamesTheComputerPlayersButtons) {
    const QString html = helpwindows::rulesHtml();
    for (const char* caption : {"Play against the computer", "Add computer player", "glyphbot",
                                "Easy", "Normal", "Hard"})
        EXPECT_TRUE(html.contains(QString::fromLatin1(caption))) << caption;
}

// Help > Contents tells what the game does now: how a game ends ("Play to"), the standings,
// the computer players' pace, keyboard play and the message trace, by the game's own captions.
TEST(HelpContents, TellsTheEndOfAGameTheStandingsPaceKeysAndTrace) {
    const QString html = helpwindows::rulesHtml();
    EXPECT_FALSE(html.contains(QStringLiteral("A game has no end")));
    for (const char* words :
         {"Play to", "No end", "points", "rounds", "Game &gt; Standings", "New Game", "Exit",
          "Slow", "Fast", "pace", "--pace", "Space", "arrow keys", "Enter", "Backspace",
          "Alt+C", "F1", "View &gt; Show message trace", "Your turn"})
        EXPECT_TRUE(html.contains(QString::fromLatin1(words))) << words;
}
