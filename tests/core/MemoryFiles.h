#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/assets/FileSource.h"

namespace korvane::test {

// Serves files from a map the test owns and counts reads, so a test sees when the disk was touched.
class MemoryFiles final : public IFileSource {
public:
    MemoryFiles(std::map<std::string, std::string>* a_files, int* a_reads) : m_files(a_files), m_reads(a_reads) {}
    bool Exists(const std::string& a_path) const override { return m_files->count(a_path) != 0; }
    std::optional<std::string> Read(const std::string& a_path) const override {
        ++*m_reads;
        const auto found = m_files->find(a_path);
        if (found == m_files->end())
            return std::nullopt;
        return found->second;
    }

private:
    std::map<std::string, std::string>* m_files;
    int* m_reads;
};

}  // namespace korvane::test
