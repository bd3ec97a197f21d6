#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/FileSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace korvane::test {

/// Files held in memory, by path.
class MemoryFiles final : public IFileSource {
public:
    explicit MemoryFiles(std::map<std::string, std::string> a_files) : m_files(std::move(a_files)) {}
    bool Exists(const std::string& a_path) const override { return m_files.contains(a_path); }
    // Paths match exactly, extension included; an unknown one gives nullopt, while an empty file
    // gives an empty string.
    std::optional<std::string> Read(const std::string& a_path) const override {
        const auto found = m_files.find(a_path);
        return found == m_files.end() ? std::nullopt : std::optional<std::string>(found->second);
    }

private:
    std::map<std::string, std::string> m_files;
};

/// Writes down the messages that animation events send it.
class CueRecorder final : public Component {
public:
    static constexpr const char* kTypeName = "TestCueRecorder";
    static void Describe(Type<CueRecorder>& a_type) { a_type.Method("OnCue", &CueRecorder::OnCue); }
    void OnCue(const FieldValue& a_argument) {
        // An argument that is no string is kept as "", so the list still has one entry per call.
        // Recording comes before the destruction, which takes this component's own object away.
        cues.push_back(a_argument.Is<std::string>() ? a_argument.AsString() : "");
        if (destroyOnCue)
            DestroyImmediate(GetGameObject());
    }

    std::vector<std::string> cues;
    bool destroyOnCue = false;
};

}  // namespace korvane::test
