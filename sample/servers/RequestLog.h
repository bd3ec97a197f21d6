#pragma once

#include <functional>
#include <string>

namespace korvane::standin {

/// Receives one short line for each request a stand-in answers. An empty one logs nothing.
using RequestLog = std::function<void(const std::string& a_line)>;

}  // namespace korvane::standin
