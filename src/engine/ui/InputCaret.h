#pragma once

#include "engine/ui/Graphic.h"

namespace korvane {

class InputField;

/// What an input field draws over its text: the blinking caret, or the selection's highlight. The field makes
/// it as a child of its text, covering the same rectangle, and it takes no pointer.
class InputCaret final : public Graphic {
public:
    static constexpr const char* kTypeName = "InputCaret";
    static void Describe(Type<InputCaret>& a_type);

    InputField* GetField() const { return m_field.Get(); }
    void SetField(InputField* a_field) { m_field = Handle<InputField>(a_field); }

protected:
    void OnPopulateMesh(VertexHelper& a_vertices) override;

private:
    Handle<InputField> m_field;
};

}  // namespace korvane
