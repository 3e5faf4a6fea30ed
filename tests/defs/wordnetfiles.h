#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// A tiny WordNet database written to a scratch folder: data lines get their own byte offsets.
class TinyWordNet {
public:
    TinyWordNet() {
        char pattern[] = "/tmp/glyphdefs-wordnet-XXXXXX";
        m_dir = mkdtemp(pattern);
    }
    ~TinyWordNet() { std::filesystem::remove_all(m_dir); }
    TinyWordNet(const TinyWordNet&) = delete;
    TinyWordNet& operator=(const TinyWordNet&) = delete;

    // A data line "OFFSET rest" for the noun data file; returns its offset as 8 digits.
    std::string addNounData(const std::string& rest) {
        char offset[16];
        std::snprintf(offset, sizeof offset, "%08zu", m_nounData.size());
        m_nounData += std::string(offset) + ' ' + rest + "  \n";
        return offset;
    }
    // The offset the next noun data line gets, as 8 digits.
    std::string nextNounOffset() const {
        char offset[16];
        std::snprintf(offset, sizeof offset, "%08zu", m_nounData.size());
        return offset;
    }
    // A raw line for the noun data file, taken as it stands.
    void addRawNounData(const std::string& line) { m_nounData += line + '\n'; }
    void addNounIndex(const std::string& line) { m_nounIndex += line + "  \n"; }

    // Writes the files; the other parts of speech stay empty.
    const std::string& write() {
        put("index.noun", m_nounIndex);
        put("data.noun", m_nounData);
        for (const char* pos : {"verb", "adj", "adv"}) {
            put(std::string("index.") + pos, "");
            put(std::string("data.") + pos, "");
        }
        return m_dir;
    }

private:
    void put(const std::string& name, const std::string& text) const {
        std::ofstream(m_dir + '/' + name, std::ios::binary) << text;
    }

    std::string m_dir;
    std::string m_nounIndex = "  1 This software and database is provided as is.  \n";
    std::string m_nounData = "  1 This software and database is provided as is.  \n";
};
