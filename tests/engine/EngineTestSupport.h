#pragma once

#include <string>
#include <vector>

#include "engine/scene/EngineLog.h"

namespace korvane::test {

/// Collects what the engine logs as errors while it lives.
class CapturedErrors {
public:
    CapturedErrors() {
        EngineLog::SetErrorSink([this](std::string_view a_text) { lines.emplace_back(a_text); });
    }
    ~CapturedErrors() { EngineLog::SetErrorSink(nullptr); }
    bool Contains(std::string_view a_part) const {
        for (const std::string& line : lines)
            if (line.find(a_part) != std::string::npos)
                return true;
        return false;
    }

    std::vector<std::string> lines;
};

}  // namespace korvane::test
