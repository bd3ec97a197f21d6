#include "host/tools/ScriptApiDoc.h"

#include <algorithm>
#include <map>
#include <sstream>

#include <google/protobuf/descriptor.h>

#include "host/bindings/Bindings.h"
#include "host/bindings/MessageValues.h"
#include "net/MessageType.h"
#include "script/ScriptDomain.h"

namespace korvane {

const char* MemberKindName(EMemberKind a_kind) {
    switch (a_kind) {
        case EMemberKind::Constructor:
            return "constructor";
        case EMemberKind::Method:
            return "method";
        case EMemberKind::Static:
            return "static";
        case EMemberKind::Property:
            return "property";
        case EMemberKind::Field:
            return "field";
        case EMemberKind::StaticField:
            return "static field";
        case EMemberKind::StaticProperty:
            return "static property";
        case EMemberKind::Operator:
            return "operator";
    }
    return "";
}

namespace {

// A field's type as scripts see it: the schema's scalar names, a record by its global.
std::string FieldType(const google::protobuf::FieldDescriptor& a_field) {
    if (a_field.message_type())
        return "Pb." + MessageType::Of(*a_field.message_type()).Name();
    return a_field.type_name();
}

std::string MessageSection(const MessageType& a_type) {
    std::ostringstream section;
    section << "## Pb." << a_type.Name() << "\n\nA message, `Pb." << a_type.Name()
            << "()`; each field is read and written under its property name. Field numbers are those of "
               "the wire.\n\n";
    for (const ProtoProperty& property : a_type.Properties()) {
        const google::protobuf::FieldDescriptor& field = *property.field;
        section << "- `" << property.name << "` field " << field.number() << ": `";
        if (field.is_repeated())
            section << "list of " << FieldType(field) << "`" << (property.packed ? ", `nil` while it is empty" : "");
        else
            section << FieldType(field) << "`";
        section << "\n";
    }
    return section.str() + "\n";
}

}  // namespace

std::string WriteScriptApi(const ScriptRegistry& a_registry) {
    // Sections by name, so that the reference reads the same however the bindings were ordered.
    std::map<std::string, std::string> sections;
    for (const script::ClassInfo& info : a_registry.Classes()) {
        if (info.listed.empty() && info.name.find('<') != std::string::npos)
            continue;  // a list type made on first use, with nothing of its own to list
        std::ostringstream section;
        section << "## " << info.name << "\n\n";
        if (info.chain.size() > 1)
            section << (info.isValue ? "A value type" : "A reference type") << " deriving from `" << info.chain[1]->name
                    << "`.\n\n";
        else
            section << (info.isValue ? "A value type: copied whenever it crosses." : "A reference type.") << "\n\n";
        if (!info.note.empty())
            section << info.note << "\n\n";
        for (const MemberInfo& member : info.listed) {
            section << "- `" << member.name << "` " << MemberKindName(member.kind) << ": `"
                    << member.Signature(a_registry) << "`\n";
            if (!member.note.empty())
                section << "  " << member.note << "\n";
        }
        sections[info.name] += section.str() + "\n";
    }
    for (const auto& info : a_registry.Enums()) {
        std::ostringstream section;
        section << "## " << info.name << "\n\nAn enumeration, a table of integers.\n\n";
        for (const auto& [name, value] : info.values)
            section << "- `" << name << "` = " << value << "\n";
        sections[info.name] += section.str() + "\n";
    }
    if (a_registry.Find<ScriptMessage>())
        for (const MessageType* type : MessageType::All())
            sections["Pb." + type->Name()] += MessageSection(*type);
    std::string text =
        "# Script API\n\nWhat the script module reaches, written from the host's bindings by "
        "`korvane-editor script-api`. Every host type is a global under its bare name, messages under `Pb`.\n\n";
    for (const auto& [name, section] : sections)
        text += section;
    while (text.size() > 1 && text[text.size() - 2] == '\n' && text.back() == '\n')
        text.pop_back();
    return text;
}

std::string WriteHostScriptApi() {
    ScriptDomain domain;
    BindAll(domain);
    return WriteScriptApi(domain.Registry());
}

}  // namespace korvane
