#pragma once

#include <QString>
#include <QStringList>

// The command line of glyphquest: --help, --version and a saved game to open.
namespace commandline {

// What the command line asks for.
enum class Request { Play, Help, Version, Wrong };

// Reads the arguments after the program's name; Qt's own options (-platform NAME, -style NAME,
// -reverse, ...) are let through for Qt to take. One argument that is no option is a saved
// game to open (in `savedGame`); a second one is wrong.
Request read(const QStringList& arguments, QString* wrongArgument, QString* savedGame = nullptr);
// The text of --help.
QString helpText();
// The line that tells of an option the program does not know (without a line end).
QString wrongOptionText(const QString& option);
// The text of --version: name, version and licence line.
QString versionText();

}  // namespace commandline
