#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

// Reads a fuzz input piece by piece: small numbers from its front, the rest as data.
class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size)
        : m_text(reinterpret_cast<const char*>(data), size) {}

    // One byte from the front (0 once the input is used up).
    uint8_t byte() {
        if (m_text.empty()) return 0;
        const auto b = static_cast<uint8_t>(m_text.front());
        m_text.remove_prefix(1);
        return b;
    }
    // Up to `n` bytes from the front.
    std::string_view take(size_t n) {
        const std::string_view part = m_text.substr(0, n);
        m_text.remove_prefix(part.size());
        return part;
    }
    // Everything not yet taken.
    std::string_view rest() {
        const std::string_view all = m_text;
        m_text = {};
        return all;
    }
    bool empty() const { return m_text.empty(); }
    size_t size() const { return m_text.size(); }

private:
    std::string_view m_text;
};

// A broken property: report it and stop, so the fuzzer keeps the input (and ctest fails).
#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (false)
