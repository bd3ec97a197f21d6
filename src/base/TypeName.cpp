#include "base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace korvane {

std::string ShortTypeName(const std::type_info& a_type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(a_type.name(), nullptr, nullptr, &status),
                                                          &std::free);
    const std::string full = status == 0 && demangled ? demangled.get() : a_type.name();

    // Drop every qualifier that stands outside template brackets: "a::b::C<d::E>" gives "C<d::E>".
    std::string::size_type start = 0;
    int depth = 0;
    for (std::string::size_type i = 0; i < full.size(); ++i) {
        if (full[i] == '<')
            ++depth;
        else if (full[i] == '>')
            --depth;
        else if (depth == 0 && full[i] == ':' && i + 1 < full.size() && full[i + 1] == ':')
            start = i + 2;
    }
    return full.substr(start);
}

}  // namespace korvane
