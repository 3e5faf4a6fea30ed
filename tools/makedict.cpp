// makedict OUT IN...: compiles word lists into the game's dictionary file.
// Keeps the lines made only of the letters a..z, drops duplicates, sorts them in ascending
// byte order and writes each one followed by CR LF.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

// The empty check is needed because all_of is true for an empty range. One other byte, such as a
// capital or a space, rejects the whole line.
bool isPlainLowerCaseWord(std::string_view line) {
    return !line.empty() &&
           std::all_of(line.begin(), line.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// Appends to words, so calls for several lists accumulate and duplicates stay until main removes
// them.
bool readWords(const std::string& path, std::vector<std::string>& words) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const std::string content((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    std::string_view rest(content);
    while (!rest.empty()) {
        const std::size_t lf = rest.find('\n');
        std::string_view line = rest.substr(0, lf);
        // For "ab\ncd", lf is 2, leaving "cd"; the next search gives npos, so line takes all of
        // "cd". The npos case must empty rest explicitly, since npos + 1 wraps to 0 and the loop
        // would never end.
        rest = lf == std::string_view::npos ? std::string_view() : rest.substr(lf + 1);
        // Binary mode keeps the CR of CR LF files, and "cat\r" would fail the letter test.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (isPlainLowerCaseWord(line)) words.emplace_back(line);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: makedict OUT IN...\n";
        return 2;
    }
    std::vector<std::string> words;
    for (int i = 2; i < argc; ++i) {
        if (!readWords(argv[i], words)) {
            std::cerr << "makedict: cannot read word list " << argv[i] << "\n";
            return 1;
        }
    }
    // unique drops only adjacent equals, so the sort must come first.
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());

    const std::filesystem::path out(argv[1]);
    std::filesystem::path partial = out;
    // Appends to the file name, so "dict.txt" becomes "dict.txt.partial" in the same directory.
    partial += ".partial";
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        for (const std::string& word : words) file << word << "\r\n";
        // Closing flushes buffered output, so the check after it also catches late write errors.
        file.close();
        if (!file) {
            std::cerr << "makedict: cannot write " << partial.string() << "\n";
            std::error_code ignored;
            std::filesystem::remove(partial, ignored);
            return 1;
        }
    }
    std::error_code renamed;
    // OUT is touched only here, once the partial file is complete; earlier failures leave an
    // existing dictionary as it was.
    std::filesystem::rename(partial, out, renamed);
    if (renamed) {
        std::cerr << "makedict: cannot write " << out.string() << ": " << renamed.message() << "\n";
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        return 1;
    }
    std::cout << "makedict: " << words.size() << " words written to " << out.string() << "\n";
    return 0;
}
