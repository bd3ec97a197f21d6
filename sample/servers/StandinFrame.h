#pragma once

#include <string>

namespace korvane::standin {

/// A game frame as a stand-in server sees it.
struct Frame {
    int cmd = 0;
    std::string body;
    friend bool operator==(const Frame&, const Frame&) = default;
};

/// The frame's bytes on the wire.
std::string PackFrame(const Frame& a_frame);

}  // namespace korvane::standin
