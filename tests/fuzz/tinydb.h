#pragma once

#include <cstdio>
#include <string>

#include "wordnetdb.h"

// A few WordNet lines held in memory: "dog" and "cat" as nouns, "run" as a verb with "ran" as
// an exception, each line at its own byte offset.

inline const wordnet::Database& tinyDatabase() {
    static const wordnet::Database* db = [] {
        auto line = [](std::string& data, const std::string& rest) {
            char offset[16];
            std::snprintf(offset, sizeof offset, "%08zu", data.size());
            data += std::string(offset) + ' ' + rest + "  \n";
            return std::string(offset);
        };
        std::array<wordnet::Database::Texts, 4> texts;
        std::string& nounData = texts[0].data;
        const std::string dog =
            line(nounData, "05 n 02 dog 0 domestic_dog 0 000 | a <loyal> animal");
        const std::string cat = line(nounData, "05 n 01 cat 0 000 | a \"feline\" & friend");
        texts[0].index = "dog n 1 0 1 0 " + dog + "  \ncat n 1 0 1 0 " + cat + "  \n";
        const std::string run = line(texts[1].data, "38 v 01 run 0 000 | move fast");
        texts[1].index = "run v 1 0 1 0 " + run + "  \n";
        texts[1].exceptions = "ran run\n";
        auto* loaded = new wordnet::Database;
        loaded->loadTexts(std::move(texts));
        return loaded;
    }();
    return *db;
}
