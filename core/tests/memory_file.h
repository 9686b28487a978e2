#pragma once
// Test helper: a read-only stdio stream over a string, closed on scope exit.
#include <cstdio>
#include <string>

class MemoryFile {
public:
    explicit MemoryFile(const std::string& text)
        : m_Text(text), m_File(fmemopen(m_Text.data(), m_Text.size(), "r"))
    {
    }
    ~MemoryFile()
    {
        if (m_File)
            std::fclose(m_File);
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    std::FILE* get() const { return m_File; }

private:
    std::string m_Text;
    std::FILE* m_File;
};
