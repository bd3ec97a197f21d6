/*
 * Checks the bound script interface against member-kinds.txt, a hand-readable list of types,
 * members, kinds, access and arguments. ReadExpected parses each line into an Expected; the test
 * then looks up the type in the registry, Found gathers the signatures bound under the member's
 * name, and Matches compares them with the entry. Enumeration values take a shorter way and are
 * compared as text. The check runs in one direction: a member that is bound but not listed goes
 * unnoticed.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "host/bindings/Bindings.h"
#include "host/tools/ScriptApiDoc.h"
#include "script/ScriptDomain.h"

namespace korvane {
namespace {

// One line of member-kinds.txt: what a script must find, of what kind, and how it may use it.
struct Expected {
    int line = 0;
    std::string type;
    std::string member;
    std::string kind;
    std::string access;     // "read-only", "writable" or empty; an enumeration's value
    std::string arguments;  // "(int, int)" or empty
};

// Tried in order, so the two longer static kinds must precede plain static. That one would also
// match "static field" and leave "field" to be read as the access.
const char* const kKinds[] = {"static property", "static field", "constructor", "method", "static",
                              "property",        "field",        "operator",    "enum"};

std::vector<Expected> ReadExpected() {
    std::ifstream file(std::string(KORVANE_SOURCE_DIR) + "/tests/host/member-kinds.txt");
    std::vector<Expected> expected;
    std::string text;
    // The counter sits in the loop header so that skipped comments and blank lines still count and
    // failures name the real line.
    for (int line = 1; std::getline(file, text); ++line) {
        if (text.empty() || text[0] == '#')
            continue;
        Expected entry;
        entry.line = line;
        std::istringstream words(text);
        words >> entry.type >> entry.member;
        std::string rest;
        std::getline(words >> std::ws, rest);
        for (const char* kind : kKinds) {
            // The kind must end at a space or at the end of the line, so a longer word that merely
            // starts like one is not accepted.
            if (rest.rfind(kind, 0) == 0 && (rest.size() == std::strlen(kind) || rest[std::strlen(kind)] == ' ')) {
                entry.kind = kind;
                rest = rest.substr(std::strlen(kind));
                break;
            }
        }
        // What follows the kind: the access, or an enumeration's value, then the argument types.
        const size_t open = rest.find('(');
        if (open != std::string::npos)
            entry.arguments = rest.substr(open);
        // For "T Add static (int, int)" the arguments become "(int, int)" and the access stays
        // empty; for "E A enum 3" the access is "3". Without a bracket, open is npos and substr
        // takes the whole rest.
        std::istringstream tail(rest.substr(0, open));
        tail >> entry.access;
        expected.push_back(entry);
    }
    return expected;
}

/// "name kind: signature" of every member the type and its bases show under the name.
std::vector<std::string> Found(const ScriptRegistry& a_registry, const script::ClassInfo& a_class,
                               const std::string& a_member) {
    // May hold several entries, as overloads and inherited members share a name.
    std::vector<std::string> found;
    for (const script::ClassInfo* type : a_class.chain)
        for (const MemberInfo& member : type->listed)
            if (member.name == a_member)
                found.push_back(std::string(MemberKindName(member.kind)) + ": " + member.Signature(a_registry));
    return found;
}

bool Matches(const Expected& a_expected, const std::string& a_found) {
    // The colon keeps the kind "static" from matching a found "static field: ...".
    const std::string prefix = a_expected.kind + ": ";
    if (a_found.rfind(prefix, 0) != 0)
        return false;
    const std::string signature = a_found.substr(prefix.size());
    const bool readOnly = signature.find(", read-only") != std::string::npos;
    // An empty access in the list accepts either, so it demands nothing.
    if ((a_expected.access == "read-only" && !readOnly) || (a_expected.access == "writable" && readOnly))
        return false;
    if (a_expected.arguments.empty())
        return true;
    // The arguments alone: a constructor's or function's signature goes on with " -> result".
    return signature == a_expected.arguments || signature.rfind(a_expected.arguments + " -> ", 0) == 0;
}

TEST(MemberKinds, EveryListedMemberIsBoundWithItsKind) {
    ScriptDomain domain;
    BindAll(domain);
    const ScriptRegistry& registry = domain.Registry();
    std::map<std::string, const script::ClassInfo*> classes;
    for (const script::ClassInfo& info : registry.Classes())
        classes[info.name] = &info;
    std::map<std::string, std::map<std::string, long long>> enums;
    for (const auto& info : registry.Enums())
        for (const auto& [name, value] : info.values)
            enums[info.name][name] = value;

    const std::vector<Expected> expected = ReadExpected();
    // A file that cannot be opened reads as an empty list, which would otherwise pass.
    ASSERT_GT(expected.size(), 100U) << "the list was read";
    for (const Expected& entry : expected) {
        SCOPED_TRACE(::testing::Message()
                     << "member-kinds.txt:" << entry.line << " " << entry.type << "." << entry.member);
        // Assertions here end the whole test at the first bad entry, whereas the final expectation
        // lets the loop go on.
        ASSERT_FALSE(entry.kind.empty()) << "no kind given";
        if (entry.kind == "enum") {
            ASSERT_TRUE(enums.count(entry.type)) << "no enumeration";
            ASSERT_TRUE(enums[entry.type].count(entry.member)) << "no such value";
            EXPECT_EQ(std::to_string(enums[entry.type][entry.member]), entry.access);
            continue;
        }
        const auto type = classes.find(entry.type);
        ASSERT_NE(type, classes.end()) << "the type is not bound";
        const std::vector<std::string> found = Found(registry, *type->second, entry.member);
        // One fitting overload is enough; all candidates are printed if none fits.
        bool matched = false;
        for (const std::string& candidate : found)
            matched = matched || Matches(entry, candidate);
        std::ostringstream seen;
        for (const std::string& candidate : found)
            seen << "\n  " << candidate;
        EXPECT_TRUE(matched) << "expected " << entry.kind << " " << entry.access << " " << entry.arguments
                             << ", bound:" << (found.empty() ? std::string(" nothing") : seen.str());
    }
}

}  // namespace
}  // namespace korvane
