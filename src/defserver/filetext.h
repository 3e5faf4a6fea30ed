#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A read-only text that stays where it is: a file mapped into memory, or a string handed over.
class FileText {
public:
    FileText() = default;
    explicit FileText(std::string text) : m_owned(std::move(text)) {}
    ~FileText();
    FileText(FileText&& other) noexcept;
    FileText& operator=(FileText&& other) noexcept;
    FileText(const FileText&) = delete;
    FileText& operator=(const FileText&) = delete;

    // How a mapped file is read: all of it at once, or each page when first touched.
    enum class Read { Whole, AsNeeded };
    // Maps the file at `path`; false (and empty) when it cannot be read.
    bool map(const std::string& path, Read read = Read::Whole);

    // The text; it moves only when this object is given a new text.
    std::string_view view() const {
        return m_mapped ? std::string_view(m_mapped, m_size) : std::string_view(m_owned);
    }

private:
    void release();

    std::string m_owned;
    const char* m_mapped = nullptr;
    size_t m_size = 0;
};
