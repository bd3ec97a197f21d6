/*
 * Keeps the text tables of all languages in one shared State and answers lookups through a pointer
 * to the current table. Add loads an XML asset and files its entries under one language,
 * SetCurrent moves the pointer, and the lookup methods read whatever it points to. Adding a
 * language does not select it, so until SetCurrent is called every lookup misses and yields the
 * key itself.
 */
#include "core/TR.h"

#include <algorithm>
#include <chrono>
#include <list>
#include <pugixml.hpp>

#include "core/CoreAssets.h"
#include "core/Logger.h"

namespace korvane {

namespace {

using Clock = std::chrono::steady_clock;

struct State {
    // A list, so that the current table's address survives languages added later.
    std::list<TR::International> tables;
    // Stands in before the first SetCurrent and after Reset, so that current is never null.
    std::map<std::string, std::string, std::less<>> empty;
    std::map<std::string, std::string, std::less<>>* current = &empty;
    std::vector<std::string> paths;
};

State& Tr() {
    static State state;
    return state;
}

struct Elapsed {
    // Counted in the steady clock's own unit, which depends on the platform; the other field is in
    // milliseconds with a fraction.
    long long ticks;
    double milliseconds;
};

Elapsed Since(Clock::time_point a_start) {
    const Clock::duration span = Clock::now() - a_start;
    return {static_cast<long long>(span.count()), std::chrono::duration<double, std::milli>(span).count()};
}

}  // namespace

const char* TR::NameOf(EType a_eType) {
    return a_eType == EType::EN ? "EN" : "CN";
}

TR::International& TR::TableOf(EType a_eType) {
    State& state = Tr();
    for (International& table : state.tables)
        if (table.eType == a_eType)
            return table;
    // The new table counts for IsValid at once, even if nothing is ever loaded into it.
    International& made = state.tables.emplace_back();
    made.eType = a_eType;
    return made;
}

bool TR::Add(const std::string& a_strPath, EType a_type) {
    State& state = Tr();
    if (std::find(state.paths.begin(), state.paths.end(), a_strPath) != state.paths.end())
        return false;
    // Recorded before loading, so a path that fails is not tried again until Reset.
    state.paths.push_back(a_strPath);
    auto& table = TableOf(a_type).table;

    Clock::time_point start = Clock::now();
    const std::shared_ptr<AssetRequest> request = CoreAssets::Load(a_strPath, TextAsset::kAssetKind);
    const TextAsset* text = request->GetAsset<TextAsset>();
    Elapsed took = Since(start);
    Logger::Log("create TR text asset {0} {1} {2}", a_strPath, took.ticks, took.milliseconds);
    if (!text) {
        Logger::Error("initialize tr data error!! file path:{0}", a_strPath);
        return false;
    }

    start = Clock::now();
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text->GetText().data(), text->GetText().size());
    took = Since(start);
    Logger::Log("load TR xml {0} {1}", took.ticks, took.milliseconds);
    if (!parsed) {
        Logger::Error("initialize tr data error!! file path:{0}", a_strPath);
        return false;
    }

    start = Clock::now();
    // For EN this looks up "International/EN"; entries of other languages in the same file are not
    // read.
    const pugi::xml_node language =
        document.first_element_by_path((std::string("International/") + NameOf(a_type)).c_str());
    if (!language) {
        Logger::Error("initialize tr data error!! file path:{0}", a_strPath);
        return false;
    }
    for (const pugi::xml_node entry : language.children("T")) {
        // A missing attribute reads as an empty string, so an entry without a Key is filed under
        // the empty key.
        const std::string key = entry.attribute("Key").as_string();
        // The table also holds entries from earlier files, so a key repeated across files is
        // reported too. The load still counts as a success.
        if (!table.emplace(key, entry.attribute("Value").as_string()).second)
            Logger::Error("initialize tr data error!! key:{0} repeated!!", key);
    }
    took = Since(start);
    Logger::Log("init TR xml {0} {1}", took.ticks, took.milliseconds);
    Logger::LogEx("common", "initialize tr data success!! file path:{0}", a_strPath);
    return true;
}

void TR::Remove(EType a_eType) {
    // The table is emptied but stays in the list, so current remains valid if it points here, and
    // IsValid still returns true.
    for (International& table : Tr().tables)
        if (table.eType == a_eType)
            table.table.clear();
}

void TR::Reset() {
    State& state = Tr();
    // Must come before the tables are cleared, or current would point into a destroyed table.
    state.current = &state.empty;
    state.tables.clear();
    state.paths.clear();
}

void TR::SetCurrent(EType a_eType) {
    Tr().current = &TableOf(a_eType).table;
}

bool TR::IsValid(EType a_eType) {
    const auto& tables = Tr().tables;
    return std::any_of(tables.begin(), tables.end(),
                       [a_eType](const International& a_table) { return a_table.eType == a_eType; });
}

bool TR::HasKey(std::string_view a_key) {
    return Tr().current->find(a_key) != Tr().current->end();
}

std::string TR::Value(std::string_view a_key) {
    const auto found = Tr().current->find(a_key);
    if (found == Tr().current->end()) {
        Logger::Error("TR can not find key:{0}", a_key);
        return std::string(a_key);
    }
    return found->second;
}

std::string TR::ValueArgs(std::string_view a_key, std::span<const FormatArg> a_args) {
    const auto found = Tr().current->find(a_key);
    if (found == Tr().current->end()) {
        Logger::Error("TR can not find key:{0}", a_key);
        return std::string(a_key);
    }
    FormatResult result = TryFormatArgs(found->second, a_args);
    // A text with bad placeholders throws, while a missing key above is only logged and returned.
    if (!result)
        throw TextFormatError("text " + std::string(a_key) + ": " + result.error);
    return std::move(result.text);
}

std::string TR::ValueArgs(std::string_view a_key, const std::vector<std::any>& a_args) {
    std::vector<FormatArg> args;
    args.reserve(a_args.size());
    for (const std::any& arg : a_args)
        args.emplace_back(arg);
    // Passes on to the span overload, so both forms treat missing keys and bad placeholders alike.
    return ValueArgs(a_key, args);
}

}  // namespace korvane
