// Help > Contents tells how to play against the computer, by the setup dialog's own captions.
#include <gtest/gtest.h>

#include "helpwindows.h"

TEST(HelpContents, NamesTheComputerPlayersButtons) {
    const QString html = helpwindows::RulesHtml();
    for (const char* caption : {"Play against the computer", "Add computer player", "glyphbot",
                                "Easy", "Normal", "Hard"})
        EXPECT_TRUE(html.contains(QString::fromLatin1(caption))) << caption;
}
