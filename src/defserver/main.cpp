// glyphdefs: answers GET /browse/WORD on a loopback address with the word's WordNet definition
// page.
#include <sys/resource.h>

#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include <QCoreApplication>
#include <QString>

#include "lookupserver.h"
#include "loopback.h"
#include "setup/language.h"
#include "setup/paths.h"
#include "wordnetdb.h"

namespace {

constexpr int kDefaultPort = 8466;
#ifndef GLYPHQUEST_VERSION
#define GLYPHQUEST_VERSION "0.1"
#endif

// The values used for options not given. parseOptions checks the port's range; the address is left
// for main() to check.
struct Options {
    int port = kDefaultPort;
    std::string listen = "127.0.0.1";
    std::string wordnetDir = "/usr/share/wordnet";
};

// The usage text, in the desktop's language when the game's translations have it.
void printUsage(int argc, char** argv) {
    // Translations need an application object. It is made only here, so a normal run of the
    // service never creates one.
    QCoreApplication app(argc, argv);
    const GamePaths paths =
        GamePaths::resolve(QCoreApplication::applicationDirPath(), PathEnvironment::system());
    installTranslations(app, paths.translationsFolder(), desktopLanguages(systemEnvironment()));
    //: The command-line help of the definitions service. Keep the options' names, ADDRESS,
    //: N, DIR and the paths; lines of up to 80 characters.
    const QString usage = QCoreApplication::translate(
        "glyphdefs",
        "Usage: glyphdefs [--listen ADDRESS] [--port N] [--wordnet DIR] [--help]\n"
        "                 [--version]\n"
        "Glyphquest's offline definitions service: answers GET /browse/WORD on a\n"
        "loopback address with the word's WordNet 3.0 definition page.\n\n"
        "  --listen ADDRESS  loopback address to listen on: any 127.x.x.x address\n"
        "                    (default 127.0.0.1) or ::1\n"
        "  --port N          port to listen on (0: any free port; default %1)\n"
        "  --wordnet DIR     folder of the WordNet 3.0 database files\n"
        "                    (default /usr/share/wordnet)\n"
        "  --help            show this help and exit\n"
        "  --version         show the version and exit\n");
    std::cout << usage.arg(kDefaultPort).toLocal8Bit().constData();
}

// Returns false on the first argument it cannot use, leaving earlier values in `options`. Help and
// version end the process from inside the loop, so arguments after them are not looked at.
bool parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            printUsage(argc, argv);
            std::exit(0);
        }
        if (arg == "--version" || arg == "-v") {
            std::cout << "glyphdefs " GLYPHQUEST_VERSION
                         "\n"
                         "Definitions from WordNet 3.0, Copyright 2006 by Princeton University.\n";
            std::exit(0);
        }
        // Past this point an option needs a value, so "--port" as the last argument fails, as does
        // an unknown word standing there.
        if (i + 1 >= argc) return false;
        const std::string value = argv[++i];
        if (arg == "--port") {
            const auto [ptr, ec] =
                std::from_chars(value.data(), value.data() + value.size(), options.port);
            // The whole text must be a number: "80a" stops at the a and is refused. 0 passes and
            // asks for any free port.
            if (ec != std::errc() || ptr != value.data() + value.size() || options.port < 0 ||
                options.port > 65535) {
                return false;
            }
        } else if (arg == "--listen") {
            options.listen = value;
        } else if (arg == "--wordnet") {
            options.wordnetDir = value;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

// Exits with 2 for a bad command line and 1 when the database or the server cannot start. The
// cheap checks come first, so a wrong address is told before the database is loaded.
int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);  // a client that hangs up early must not end the service
    Options options;
    if (!parseOptions(argc, argv, options)) {
        printUsage(argc, argv);
        return 2;
    }

    std::string why;
    if (!loopback::isLoopbackAddress(options.listen, why)) {
        std::cerr << "glyphdefs: --listen " << options.listen << ": " << why
                  << "; the service listens on loopback only (any 127.x.x.x address or ::1)\n";
        return 2;
    }

    // Declared before the server, which keeps a reference to it: locals are destroyed in reverse
    // order, so the server's threads end before the database goes.
    wordnet::Database db;
    // A malformed line is told when a lookup first meets it.
    db.setWarningSink([](const std::string& warning) {
        // During a lookup this runs on the HTTP library's thread, not on the one that waits in
        // run().
        std::cerr << "glyphdefs: " << warning << '\n';
    });
    std::string error;
    if (!db.load(options.wordnetDir, error)) {
        std::cerr << "glyphdefs: " << error << '\n';
        return 1;
    }

    // Room for many connections at once: idle ones cost a descriptor each.
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = std::min<rlim_t>(files.rlim_max, 4096);
        setrlimit(RLIMIT_NOFILE, &files);
    }

    // A relayed connection takes three descriptors, the client's socket and both ends of the pair
    // to the library, so the default limit of 1000 connections can need 3000. The descriptor limit
    // is therefore settled before listening starts.
    LookupServer server(db);
    const std::string& host = options.listen;
    const int port = server.listen(host, options.port, error);
    // A bound port is never 0, so 0 can stand for failure even when any free port was asked for.
    if (port == 0) {
        std::cerr << "glyphdefs: cannot listen on " << loopback::hostAndPort(host, options.port)
                  << ": " << error << '\n';
        return 1;
    }
    // Prints the port really bound, which matters after "--port 0". std::endl flushes, so a
    // program reading this through a pipe sees the line at once.
    std::cout << "listening on " << loopback::hostAndPort(host, port) << std::endl;
    return server.run() ? 0 : 1;
}
