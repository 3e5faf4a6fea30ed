// glyphdefs: answers GET /browse/WORD on 127.0.0.1 with the word's WordNet definition page.
#include <httplib.h>

#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "defpages.h"
#include "wordnetdb.h"

namespace {

constexpr int kDefaultPort = 8466;
#ifndef GLYPHQUEST_VERSION
#define GLYPHQUEST_VERSION "0.1"
#endif

struct Options {
    int port = kDefaultPort;
    std::string wordnetDir = "/usr/share/wordnet";
};

void PrintUsage() {
    std::cout << "Usage: glyphdefs [--port N] [--wordnet DIR] [--help] [--version]\n"
                 "Glyphquest's offline definitions service: answers GET /browse/WORD on\n"
                 "127.0.0.1 with the word's WordNet 3.0 definition page.\n\n"
                 "  --port N       loopback port to listen on (0: any free port; default "
              << kDefaultPort
              << ")\n"
                 "  --wordnet DIR  folder of the WordNet 3.0 database files "
                 "(default /usr/share/wordnet)\n"
                 "  --help         show this help and exit\n"
                 "  --version      show the version and exit\n";
}

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            PrintUsage();
            std::exit(0);
        }
        if (arg == "--version" || arg == "-v") {
            std::cout << "glyphdefs " GLYPHQUEST_VERSION "\n"
                         "Definitions from WordNet 3.0, Copyright 2006 by Princeton University.\n";
            std::exit(0);
        }
        if (i + 1 >= argc) return false;
        const std::string value = argv[++i];
        if (arg == "--port") {
            const auto [ptr, ec] =
                std::from_chars(value.data(), value.data() + value.size(), options.port);
            if (ec != std::errc() || ptr != value.data() + value.size() || options.port < 0 ||
                options.port > 65535) {
                return false;
            }
        } else if (arg == "--wordnet") {
            options.wordnetDir = value;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);  // a client that hangs up early must not end the service
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        PrintUsage();
        return 2;
    }

    wordnet::Database db;
    std::string error;
    if (!db.load(options.wordnetDir, error)) {
        std::cerr << "glyphdefs: " << error << '\n';
        return 1;
    }

    httplib::Server server;
    server.set_payload_max_length(1024);
    server.set_read_timeout(5, 0);
    server.set_write_timeout(5, 0);
    server.Get(".*", [&db](const httplib::Request& request, httplib::Response& response) {
        const defpages::Reply reply = defpages::HandleTarget(db, request.target);
        response.status = reply.status;
        response.set_content(reply.body, "text/html; charset=utf-8");
    });

    const char* host = "127.0.0.1";
    int port = options.port;
    if (port == 0) {
        port = server.bind_to_any_port(host);
        if (port < 0) port = 0;
    } else if (!server.bind_to_port(host, port)) {
        port = 0;
    }
    if (port == 0) {
        std::cerr << "glyphdefs: cannot listen on " << host << ':' << options.port << '\n';
        return 1;
    }
    std::cout << "listening on " << host << ':' << port << std::endl;
    return server.listen_after_bind() ? 0 : 1;
}
