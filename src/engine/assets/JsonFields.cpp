/*
 * Turns parsed JSON into typed field values and builds whole data assets from them. FieldFromJson
 * picks a conversion by the shape's kind and calls itself for the members of structs and lists, so
 * values nest as their shapes do. A mismatch throws FieldError, and each enclosing struct or list
 * puts its member name or index in front of the text. LoadDataAsset finds the type the file names,
 * creates an instance, sets the listed fields one by one, and rethrows a FieldError as an
 * AssetError with the path.
 */
#include "engine/assets/JsonFields.h"
#include "engine/assets/JsonObject.h"

#include "engine/scene/TypeRegistry.h"

namespace korvane {
namespace {

// Both bounds are inclusive: fixed-size types pass the same count twice, while colors and
// rotations pass 3 and 4 and look at the size afterwards. Callers index the result without
// checking, so they rely on a_min being enforced here.
std::vector<float> Floats(const nlohmann::json& a_value, std::size_t a_min, std::size_t a_max, const char* a_what) {
    if (!a_value.is_array() || a_value.size() < a_min || a_value.size() > a_max)
        throw FieldError(std::string("expected ") + a_what);
    std::vector<float> result;
    for (const auto& item : a_value) {
        if (!item.is_number())
            throw FieldError(std::string("expected numbers in ") + a_what);
        result.push_back(item.get<float>());
    }
    return result;
}

}  // namespace

FieldValue FieldFromJson(const nlohmann::json& a_value, const FieldShape& a_shape, const RefResolver& a_resolve) {
    switch (a_shape.kind) {
        case EFieldKind::Bool:
            if (!a_value.is_boolean())
                throw FieldError("expected true or false");
            return a_value.get<bool>();
        case EFieldKind::Int:
        case EFieldKind::Long:
        case EFieldKind::UInt: {
            if (!a_value.is_number())
                throw FieldError("expected an integer");
            // JSON integers above INT64_MAX are held unsigned and would wrap in the signed read
            // below: 18446744073709551615 would come out as -1 and could pass the range check.
            // They are refused first, and dump() prints them as they were written.
            if (a_value.is_number_unsigned() && a_value.get<std::uint64_t>() > INT64_MAX)
                throw FieldError("value " + a_value.dump() + " is out of range");
            // A number written with a fraction or exponent, such as 5.0 or 1e3, is floating point
            // to the parser and takes the double branch.
            const FieldValue number = a_value.is_number_integer() ? FieldValue(a_value.get<std::int64_t>())
                                                                  : FieldValue(a_value.get<double>());
            const std::int64_t value = number.AsInteger();
            // One check serves all three integer kinds, since the limits come from the shape; both
            // ends are allowed.
            if (value < a_shape.minimum || value > a_shape.maximum)
                throw FieldError("value " + std::to_string(value) + " is out of range");
            return value;
        }
        case EFieldKind::Float:
        case EFieldKind::Double:
            if (!a_value.is_number())
                throw FieldError("expected a number");
            return a_value.get<double>();
        case EFieldKind::String:
            if (!a_value.is_string())
                throw FieldError("expected a string");
            return a_value.get<std::string>();
        case EFieldKind::Enum:
            if (a_value.is_string()) {
                const std::string name = a_value.get<std::string>();
                // A shape without enumInfo finds nothing, so any name is then refused just like an
                // unknown one.
                const auto value = a_shape.enumInfo ? a_shape.enumInfo->Find(name) : std::nullopt;
                if (!value)
                    throw FieldError("no enumeration value named " + name);
                return *value;
            }
            if (a_value.is_number_integer())
                return a_value.get<std::int64_t>();
            throw FieldError("expected an enumeration name or integer");
        case EFieldKind::Vector2: {
            const auto v = Floats(a_value, 2, 2, "[x, y]");
            return Vector2{v[0], v[1]};
        }
        case EFieldKind::Vector3: {
            const auto v = Floats(a_value, 3, 3, "[x, y, z]");
            return Vector3{v[0], v[1], v[2]};
        }
        case EFieldKind::Vector4: {
            const auto v = Floats(a_value, 4, 4, "[x, y, z, w]");
            return Vector4{v[0], v[1], v[2], v[3]};
        }
        case EFieldKind::Quaternion: {
            const auto v = Floats(a_value, 3, 4, "[x, y, z] in degrees or [x, y, z, w]");
            // The length decides the meaning: [0, 90, 0] is angles in degrees, [0, 0, 0, 1] the
            // quaternion itself. Four numbers are normalized, so they need not have unit length:
            // [0, 2, 0, 0] becomes [0, 1, 0, 0].
            return v.size() == 3 ? Quaternion::Euler(v[0], v[1], v[2])
                                 : Quaternion{v[0], v[1], v[2], v[3]}.Normalized();
        }
        case EFieldKind::Color: {
            const auto v = Floats(a_value, 3, 4, "[r, g, b] or [r, g, b, a]");
            // Three numbers leave alpha at 1, so [1, 0, 0] is an opaque red.
            return Color{v[0], v[1], v[2], v.size() == 4 ? v[3] : 1.f};
        }
        case EFieldKind::Rect: {
            const auto v = Floats(a_value, 4, 4, "[x, y, width, height]");
            return Rect{v[0], v[1], v[2], v[3]};
        }
        case EFieldKind::Object: {
            // Null is handled before the resolver is looked at, so an empty reference is accepted
            // even where references are not allowed.
            if (a_value.is_null())
                return FieldValue(Handle<Object>());
            if (!a_value.is_object() || !a_value.contains("ref") || !a_value["ref"].is_string())
                throw FieldError("expected {\"ref\": id} or null");
            if (!a_resolve)
                throw FieldError("references are not allowed here");
            return FieldValue(a_resolve(a_value["ref"].get<std::string>(), a_shape));
        }
        case EFieldKind::Struct: {
            if (!a_value.is_object())
                throw FieldError("expected an object of fields");
            FieldStruct result;
            // The result holds just the fields present in the JSON; one that is left out gets no
            // entry and no default here.
            for (const auto& [name, item] : a_value.items()) {
                const FieldInfo* field = a_shape.structType->FindField(name);
                if (!field)
                    throw FieldError(a_shape.structType->GetName() + " has no field " + name);
                try {
                    result.fields.emplace_back(name, FieldFromJson(item, field->shape, a_resolve));
                } catch (const FieldError& error) {
                    // Prefixes gather from the inside out as the exception climbs. A bad second
                    // item in a list field named points ends up as "points: item 1: expected a
                    // number".
                    throw FieldError(name + ": " + error.what());
                }
            }
            return result;
        }
        case EFieldKind::List: {
            if (!a_value.is_array())
                throw FieldError("expected a list");
            FieldList result;
            for (std::size_t i = 0; i < a_value.size(); ++i) {
                try {
                    result.items.push_back(FieldFromJson(a_value[i], *a_shape.element, a_resolve));
                } catch (const FieldError& error) {
                    throw FieldError("item " + std::to_string(i) + ": " + error.what());
                }
            }
            return result;
        }
    }
    throw FieldError("unsupported field kind");
}

std::unique_ptr<Asset> LoadDataAsset(const std::string& a_path, const std::string& a_bytes) {
    std::string why;
    const nlohmann::json root = ParseJsonObject(a_bytes, why);
    // Null can only mean failure here, because a text that is itself the JSON value null is
    // refused as not being an object.
    if (root.is_null())
        throw AssetError(a_path + ": " + why);
    if (!root.contains("type") || !root["type"].is_string())
        throw AssetError(a_path + ": type: missing");
    const std::string typeName = root["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Get().Find(typeName);
    if (!type || type->GetCategory() != ETypeCategory::DataAsset || !type->CanCreate())
        throw AssetError(a_path + ": type: " + typeName + " is not a data asset type");
    std::unique_ptr<Object> made = type->Create();
    // The category alone does not prove the C++ type, so it is checked while made still owns the
    // object; a throw here frees it. Only after that is ownership released to the new pointer,
    // which makes the static_cast valid.
    if (!dynamic_cast<Asset*>(made.get()))
        throw AssetError(a_path + ": type: " + typeName + " is not a data asset type");
    std::unique_ptr<Asset> asset(static_cast<Asset*>(made.release()));
    // A file without fields gives the asset just as Create made it. A fields entry that is present
    // but null is not replaced by the default and fails the check below.
    const nlohmann::json fields = root.value("fields", nlohmann::json::object());
    if (!fields.is_object())
        throw AssetError(a_path + ": fields: expected an object");
    for (const auto& [name, value] : fields.items()) {
        const FieldInfo* field = type->FindField(name);
        if (!field)
            throw AssetError(a_path + ": fields." + name + ": " + typeName + " has no such field");
        try {
            // With a null resolver, a reference to an id throws, so a data asset's reference
            // fields can be given only null.
            type->SetField(*asset, *field, FieldFromJson(value, field->shape, nullptr));
        } catch (const FieldError& error) {
            throw AssetError(a_path + ": fields." + name + ": " + error.what());
        }
    }
    return asset;
}

}  // namespace korvane
