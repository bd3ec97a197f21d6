/*
 * Clears its mesh and lets the linked input field fill it; with no field the mesh stays empty.
 */
#include "engine/ui/InputCaret.h"

#include "engine/scene/Type.h"
#include "engine/ui/InputField.h"

namespace korvane {

void InputCaret::Describe(Type<InputCaret>& a_type) {
    a_type.Base<Graphic>();
}

void InputCaret::OnPopulateMesh(VertexHelper& a_vertices) {
    a_vertices.Clear();
    if (InputField* field = m_field.Get())
        field->FillCaret(a_vertices);
}

}  // namespace korvane
