#pragma once

#include <optional>
#include <string>

#include "engine/assets/FileSource.h"

namespace korvane {

/// A file source holding one font asset, "Fonts/Default", which names the system's font: benchmarks lay text
/// out without a project folder.
class SystemFontSource final : public IFileSource {
public:
    bool Exists(const std::string& a_path) const override { return a_path == "Fonts/Default.font"; }
    std::optional<std::string> Read(const std::string& a_path) const override {
        return Exists(a_path) ? std::optional<std::string>(R"({"file": "wqy-microhei.ttc"})") : std::nullopt;
    }
};

}  // namespace korvane
