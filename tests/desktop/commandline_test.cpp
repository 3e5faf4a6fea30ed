// The command line of glyphquest.
#include "commandline.h"

#include <gtest/gtest.h>

using commandline::Request;

namespace {

// Each row gives the arguments, the request they amount to and the argument to be blamed, if one
// is. Help wins over version whatever their order. The word after "-platform" is its value and so
// no saved game, while "-reverse" takes no value, which makes "-reverse=1" wrong.
TEST(CommandLine, ReadsHelpVersionAndLetsQtOptionsThrough) {
    const struct {
        QStringList arguments;
        Request request;
        const char* wrong;
    } cases[] = {
        {{}, Request::Play, ""},
        {{"--help"}, Request::Help, ""},
        {{"-h"}, Request::Help, ""},
        {{"--version"}, Request::Version, ""},
        {{"--version", "--help"}, Request::Help, ""},
        {{"-platform", "offscreen"}, Request::Play, ""},
        {{"--platform", "xcb", "--version"}, Request::Version, ""},
        {{"-style=fusion", "-reverse"}, Request::Play, ""},
        {{"--helpme"}, Request::Wrong, "--helpme"},
        {{"game.glyphquest", "other.glyphquest"}, Request::Wrong, "other.glyphquest"},
        {{"---platform", "xcb"}, Request::Wrong, "---platform"},
        {{"-reverse=1"}, Request::Wrong, "-reverse=1"},
    };
    for (const auto& c : cases) {
        QString wrong;
        EXPECT_EQ(commandline::read(c.arguments, &wrong), c.request)
            << c.arguments.join(' ').toStdString();
        EXPECT_EQ(wrong, QString::fromUtf8(c.wrong)) << c.arguments.join(' ').toStdString();
    }
}

// "offscreen" belongs to "-platform", so the file name is the one free argument. Its space does
// not split it.
TEST(CommandLine, OneArgumentThatIsNoOptionIsASavedGame) {
    QString wrong;
    QString saved;
    EXPECT_EQ(commandline::read({"-platform", "offscreen", "My game.glyphquest"}, &wrong, &saved),
              Request::Play);
    EXPECT_EQ(saved, QStringLiteral("My game.glyphquest"));
    EXPECT_TRUE(wrong.isEmpty());
}

TEST(CommandLine, HelpNamesTheOptionsAndTheFiles) {
    const QString help = commandline::helpText();
    for (const char* part : {"Usage: glyphquest", "--help", "--version", "Settings.ini",
                             "$XDG_CONFIG_HOME/glyphquest", "glyphdefs", "10101"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(part))) << part;
    // The literals join with the version macro into one string; the line break at its end makes
    // sure that nothing follows the version on the first line.
    EXPECT_TRUE(commandline::versionText().startsWith("glyphquest " GLYPHQUEST_VERSION "\n"));
}

}  // namespace
