/*
 * Owns a text as either a private read-only mapping or a string, and gives a mapping back on
 * release, destruction or replacement.
 */
#include "filetext.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

FileText::~FileText() { release(); }

// The source loses its pointer, so the mapping is unmapped just once.
FileText::FileText(FileText&& other) noexcept
    : m_owned(std::move(other.m_owned)),
      m_mapped(std::exchange(other.m_mapped, nullptr)),
      m_size(std::exchange(other.m_size, 0)) {}

FileText& FileText::operator=(FileText&& other) noexcept {
    if (this != &other) {
        release();
        m_owned = std::move(other.m_owned);
        m_mapped = std::exchange(other.m_mapped, nullptr);
        m_size = std::exchange(other.m_size, 0);
    }
    return *this;
}

void FileText::release() {
    if (m_mapped) ::munmap(const_cast<char*>(m_mapped), m_size);
    m_mapped = nullptr;
    m_size = 0;
    m_owned.clear();
}

bool FileText::map(const std::string& path, Read read) {
    // Done first, so a failed call leaves the object empty.
    release();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    // mmap refuses a length of 0, so an empty regular file counts as success with no mapping.
    if (ok && st.st_size > 0) {
        // A text read whole has its pages there before it is read.
        const int populate = read == Read::Whole ? MAP_POPULATE : 0;
        void* at = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ,
                          MAP_PRIVATE | populate, fd, 0);
        ok = at != MAP_FAILED;
        if (ok) {
            m_mapped = static_cast<const char*>(at);
            m_size = static_cast<size_t>(st.st_size);
        }
    }
    ::close(fd);
    // The mapping stays valid after its descriptor is closed.
    return ok;
}
