/*
 * Fills the type registry with the value names of the text enumerations. The numbers are written
 * out by hand and the header's enumerators have none of their own, so each table has to follow the
 * order of declaration.
 */
#include "engine/text/TextSettings.h"

#include "engine/scene/TypeRegistry.h"

namespace korvane {

void RegisterTextEnums() {
    TypeRegistry& types = TypeRegistry::Get();
    // Rows run top to bottom and columns left to right, so a number is row * 3 + column:
    // MiddleRight is 1 * 3 + 2 = 5.
    types.RegisterEnum<ETextAnchor>("TextAnchor", {{"UpperLeft", 0},
                                                   {"UpperCenter", 1},
                                                   {"UpperRight", 2},
                                                   {"MiddleLeft", 3},
                                                   {"MiddleCenter", 4},
                                                   {"MiddleRight", 5},
                                                   {"LowerLeft", 6},
                                                   {"LowerCenter", 7},
                                                   {"LowerRight", 8}});
    types.RegisterEnum<EHorizontalWrapMode>("HorizontalWrapMode", {{"Wrap", 0}, {"Overflow", 1}});
    types.RegisterEnum<EVerticalWrapMode>("VerticalWrapMode", {{"Truncate", 0}, {"Overflow", 1}});
    types.RegisterEnum<EFontStyle>("FontStyle", {{"Normal", 0}, {"Bold", 1}, {"Italic", 2}, {"BoldAndItalic", 3}});
}

}  // namespace korvane
