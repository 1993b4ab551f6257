// A linked GL program. Its attributes are "a_position" (0), "a_uv" (1) and "a_color" (2), as far as it has them.
// The renderer owns the programs; one that fails to build is logged and draws nothing.
#pragma once

#include <string_view>

namespace engine {

class ShaderProgram {
public:
    enum Attribute : unsigned { Position, Uv, VertexColor };

    ShaderProgram(std::string_view name, const char* vertexSource, const char* fragmentSource);

    unsigned id() const { return m_id; }
    int uniform(const char* name) const;

private:
    unsigned m_id;
};

} // namespace engine
