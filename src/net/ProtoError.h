#pragma once

#include <stdexcept>

namespace korvane {

/// A message that cannot be read or written, or a property used with a value it cannot take.
class ProtoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace korvane
