/*
 * Tests the uniform setters and attribute members of ShaderProgram by reading the state back from
 * GL. A table of cases drives one parameterised test: each case builds a small program around a
 * uniform u, binds it, calls one setter and compares the components of u with an expected list.
 * Further tests pin what the setters do with an unknown name, with another program current and
 * with none current. The attribute tests share a fixture program with two attributes and compare
 * vertex array state.
 */
#include "GlContext.h"
#include "shader/ShaderProgram.h"

#include <functional>
#include <string>
#include <vector>

namespace {

const char* const plainVertex = "#version 110\nvoid main()\n{\n    gl_Position = gl_Vertex;\n}\n";

// Builds a program whose fragment stage declares declaration and uses value
// (an expression of type vec4) as its colour, so the uniform stays active.
ShaderProgram BuildWithUniform(const std::string& declaration, const std::string& value)
{
    const std::string fragment =
        "#version 110\n" + declaration + "\nvoid main()\n{\n    gl_FragColor = " + value + ";\n}\n";
    ShaderProgram shader;
    // A failed Build is only recorded, and the object is returned all the same. The caller
    // releases the program.
    EXPECT_TRUE(shader.Build(plainVertex, fragment.c_str())) << fragment;
    return shader;
}

std::vector<float> ReadFloats(GLuint program, const char* name, int count)
{
    // Starts at -1, a value the callers do not expect, so that a component GL left unwritten
    // shows. count must cover the whole uniform, as GL writes all its components.
    std::vector<float> values(static_cast<std::size_t>(count), -1.0f);
    glGetUniformfv(program, glGetUniformLocation(program, name), values.data());
    return values;
}

class SetterTest : public GlContextTest {};

// One setter member, a uniform of the matching type and what it must hold.
struct UniformCase {
    const char* label;
    const char* declaration;
    const char* value;
    // Elements of the uniform u (1 when it is not an array) and the
    // components of each element.
    int elements;
    // A matrix counts as one element: 9 components for mat3, 16 for mat4.
    int components;
    // Chooses glGetUniformiv over glGetUniformfv for reading back.
    bool integer;
    std::function<void(const ShaderProgram&)> set;
    // Holds elements times components values, matrices column by column. Elements beyond the count
    // passed to the setter keep the 0 that linking gives them: Uniform1fv sends 2 of 3 floats and
    // expects 1.5, -2, 0. A transposed matrix takes f as rows, so the first column of the mat3 is
    // f[0], f[3], f[6], that is 1.5, 4, 7.
    std::vector<float> expected;
};

// The values differ from one another, so a swapped or shifted component shows, and each is exact
// in binary, so plain equality works on what comes back.
const float f[16] = {1.5f, -2.0f, 3.25f, 4.0f,  5.0f,  -6.5f, 7.0f,  8.0f,
                     9.0f, 10.0f, 11.0f, 12.0f, 13.0f, 14.0f, 15.0f, 16.0f};
const int n[8] = {3, -4, 5, 6, -7, 8, 9, 10};

// clang-format off: one row per case
const UniformCase uniformCases[] = {
    {"Uniform1f", "uniform float u;", "vec4(u)", 1, 1, false, [](auto& s) { s.SetUniform1f("u", 1.5f); }, {1.5f}},
    {"Uniform2f",
     "uniform vec2 u;",
     "vec4(u, 0.0, 0.0)",
     1,
     2,
     false,
     [](auto& s) { s.SetUniform2f("u", 1.5f, -2.0f); },
     {1.5f, -2.0f}},
    {"Uniform3f",
     "uniform vec3 u;",
     "vec4(u, 0.0)",
     1,
     3,
     false,
     [](auto& s) { s.SetUniform3f("u", 1.5f, -2.0f, 3.25f); },
     {1.5f, -2.0f, 3.25f}},
    {"Uniform4f",
     "uniform vec4 u;",
     "u",
     1,
     4,
     false,
     [](auto& s) { s.SetUniform4f("u", 1.5f, -2.0f, 3.25f, 4.0f); },
     {1.5f, -2.0f, 3.25f, 4.0f}},
    {"Uniform1fv",
     "uniform float u[3];",
     "vec4(u[0] + u[1] + u[2])",
     3,
     1,
     false,
     [](auto& s) { s.SetUniform1fv("u", f, 2); },
     {1.5f, -2.0f, 0.0f}},
    {"Uniform2fv",
     "uniform vec2 u[4];",
     "vec4(u[0] + u[1] + u[2] + u[3], 0.0, 0.0)",
     4,
     2,
     false,
     [](auto& s) { s.SetUniform2fv("u", f, 3); },
     {1.5f, -2.0f, 3.25f, 4.0f, 5.0f, -6.5f, 0.0f, 0.0f}},
    {"Uniform3fv",
     "uniform vec3 u[2];",
     "vec4(u[0] + u[1], 0.0)",
     2,
     3,
     false,
     [](auto& s) { s.SetUniform3fv("u", f, 2); },
     {1.5f, -2.0f, 3.25f, 4.0f, 5.0f, -6.5f}},
    {"Uniform4fv",
     "uniform vec4 u[2];",
     "u[0] + u[1]",
     2,
     4,
     false,
     [](auto& s) { s.SetUniform4fv("u", f, 2); },
     {1.5f, -2.0f, 3.25f, 4.0f, 5.0f, -6.5f, 7.0f, 8.0f}},
    {"Uniform1i", "uniform int u;", "vec4(float(u))", 1, 1, true, [](auto& s) { s.SetUniform1i("u", -7); }, {-7}},
    {"Uniform2i",
     "uniform ivec2 u;",
     "vec4(vec2(u), 0.0, 0.0)",
     1,
     2,
     true,
     [](auto& s) { s.SetUniform2i("u", 3, -4); },
     {3, -4}},
    {"Uniform3i",
     "uniform ivec3 u;",
     "vec4(vec3(u), 0.0)",
     1,
     3,
     true,
     [](auto& s) { s.SetUniform3i("u", 3, -4, 5); },
     {3, -4, 5}},
    {"Uniform4i",
     "uniform ivec4 u;",
     "vec4(u)",
     1,
     4,
     true,
     [](auto& s) { s.SetUniform4i("u", 3, -4, 5, 6); },
     {3, -4, 5, 6}},
    {"Uniform1iv",
     "uniform int u[3];",
     "vec4(float(u[0] + u[1] + u[2]))",
     3,
     1,
     true,
     [](auto& s) { s.SetUniform1iv("u", n, 2); },
     {3, -4, 0}},
    {"Uniform2iv",
     "uniform ivec2 u[3];",
     "vec4(vec2(u[0] + u[1] + u[2]), 0.0, 0.0)",
     3,
     2,
     true,
     [](auto& s) { s.SetUniform2iv("u", n, 3); },
     {3, -4, 5, 6, -7, 8}},
    {"Uniform3iv",
     "uniform ivec3 u[2];",
     "vec4(vec3(u[0] + u[1]), 0.0)",
     2,
     3,
     true,
     [](auto& s) { s.SetUniform3iv("u", n, 2); },
     {3, -4, 5, 6, -7, 8}},
    {"Uniform4iv",
     "uniform ivec4 u[2];",
     "vec4(u[0] + u[1])",
     2,
     4,
     true,
     [](auto& s) { s.SetUniform4iv("u", n, 2); },
     {3, -4, 5, 6, -7, 8, 9, 10}},
    {"UniformMatrix3fv",
     "uniform mat3 u;",
     "vec4(u * vec3(1.0), 1.0)",
     1,
     9,
     false,
     [](auto& s) { s.SetUniformMatrix3fv("u", f, false); },
     {1.5f, -2.0f, 3.25f, 4.0f, 5.0f, -6.5f, 7.0f, 8.0f, 9.0f}},
    {"UniformMatrix3fvTransposed",
     "uniform mat3 u;",
     "vec4(u * vec3(1.0), 1.0)",
     1,
     9,
     false,
     [](auto& s) { s.SetUniformMatrix3fv("u", f, true); },
     {1.5f, 4.0f, 7.0f, -2.0f, 5.0f, 8.0f, 3.25f, -6.5f, 9.0f}},
    {"UniformMatrix4fv", "uniform mat4 u;", "u * vec4(1.0)", 1, 16, false,
     [](auto& s) { s.SetUniformMatrix4fv("u", f, false); }, std::vector<float>(f, f + 16)},
    {"UniformMatrix4fvTransposed",
     "uniform mat4 u;",
     "u * vec4(1.0)",
     1,
     16,
     false,
     [](auto& s) { s.SetUniformMatrix4fv("u", f, true); },
     {1.5f, 5.0f, 9.0f, 13.0f, -2.0f, -6.5f, 10.0f, 14.0f, 3.25f, 7.0f, 11.0f, 15.0f, 4.0f, 8.0f, 12.0f, 16.0f}},
};
// clang-format on

void PrintTo(const UniformCase& test, std::ostream* out)
{
    *out << test.label;
}

class UniformSetterTest : public SetterTest, public ::testing::WithParamInterface<UniformCase> {};

TEST_P(UniformSetterTest, UploadsItsValuesIntoTheCurrentProgram)
{
    const UniformCase& test = GetParam();
    ShaderProgram shader = BuildWithUniform(test.declaration, test.value);
    // BuildWithUniform does not stop the test on failure; this does, before program 0 is bound and
    // queried.
    ASSERT_NE(shader.program, 0u);
    // glUniform calls write to the current program, so without this the setter would have no
    // target.
    shader.Bind();

    test.set(shader);

    std::vector<float> actual;
    for (int element = 0; element < test.elements; ++element) {
        // GL returns one array element per query, so each is looked up by its own name: three
        // elements give u[0], u[1] and u[2], a single one plain u.
        const std::string name = test.elements == 1 ? "u" : "u[" + std::to_string(element) + "]";
        const GLint location = glGetUniformLocation(shader.program, name.c_str());
        // A location of -1 would mean the element is not active; the value expressions in the
        // table use every element to prevent that.
        ASSERT_NE(location, -1) << name;
        if (test.integer) {
            std::vector<GLint> values(static_cast<std::size_t>(test.components));
            glGetUniformiv(shader.program, location, values.data());
            actual.insert(actual.end(), values.begin(), values.end());
        } else {
            std::vector<GLfloat> values(static_cast<std::size_t>(test.components));
            glGetUniformfv(shader.program, location, values.data());
            actual.insert(actual.end(), values.begin(), values.end());
        }
    }
    EXPECT_EQ(actual, test.expected);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    shader.Release();
}

INSTANTIATE_TEST_SUITE_P(Setters, UniformSetterTest, ::testing::ValuesIn(uniformCases),
                         [](const ::testing::TestParamInfo<UniformCase>& info) { return info.param.label; });

TEST_F(SetterTest, UnknownNameChangesNothing)
{
    ShaderProgram shader = BuildWithUniform("uniform vec4 u;", "u");
    shader.Bind();
    shader.SetUniform4f("u", 1.0f, 2.0f, 3.0f, 4.0f);

    // A name the program lacks has location -1, which glUniform calls ignore without an error;
    // hence the check for no GL error at the end.
    shader.SetUniform4f("missing", 9.0f, 9.0f, 9.0f, 9.0f);
    shader.SetUniform4fv("missing", f, 1);
    shader.SetUniform1i("missing", 9);
    shader.SetUniformMatrix4fv("missing", f, false);

    EXPECT_EQ(ReadFloats(shader.program, "u", 4), (std::vector<float>{1.0f, 2.0f, 3.0f, 4.0f}));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    shader.Release();
}

TEST_F(SetterTest, WritesTheCurrentProgramAtThisProgramsLocation)
{
    ShaderProgram first = BuildWithUniform("uniform vec4 first;", "first");
    ShaderProgram current = BuildWithUniform("uniform vec4 second;", "second");
    // The test depends on equal locations: the setter looks "first" up in its own program, and the
    // number it finds also stands for "second" in the bound one.
    ASSERT_EQ(glGetUniformLocation(first.program, "first"), glGetUniformLocation(current.program, "second"));
    current.Bind();

    first.SetUniform4f("first", 1.0f, 2.0f, 3.0f, 4.0f);

    EXPECT_EQ(ReadFloats(current.program, "second", 4), (std::vector<float>{1.0f, 2.0f, 3.0f, 4.0f}));
    // This program was not current during the call, so its uniform keeps the initial zeros.
    EXPECT_EQ(ReadFloats(first.program, "first", 4), (std::vector<float>{0.0f, 0.0f, 0.0f, 0.0f}));
    first.Release();
    current.Release();
}

TEST_F(SetterTest, WithNoProgramCurrentNothingChanges)
{
    ShaderProgram shader = BuildWithUniform("uniform vec4 u;", "u");
    shader.Bind();
    shader.SetUniform4f("u", 1.0f, 2.0f, 3.0f, 4.0f);
    ShaderProgram::Unbind();

    shader.SetUniform4f("u", 5.0f, 6.0f, 7.0f, 8.0f);

    // GL raises this error for a glUniform call while no program is current. The read-back below
    // names the program directly, so it needs no bind.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_INVALID_OPERATION));
    EXPECT_EQ(ReadFloats(shader.program, "u", 4), (std::vector<float>{1.0f, 2.0f, 3.0f, 4.0f}));
    shader.Release();
}

// The state of one generic vertex attribute array.
struct AttributeState {
    GLint enabled, size, type, stride, normalized;
    void* pointer;
    bool operator==(const AttributeState& other) const
    {
        return enabled == other.enabled && size == other.size && type == other.type && stride == other.stride &&
               normalized == other.normalized && pointer == other.pointer;
    }
};

AttributeState Attribute(GLuint index)
{
    AttributeState state = {};
    glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &state.enabled);
    glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_SIZE, &state.size);
    glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_TYPE, &state.type);
    glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_STRIDE, &state.stride);
    glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_NORMALIZED, &state.normalized);
    glGetVertexAttribPointerv(index, GL_VERTEX_ATTRIB_ARRAY_POINTER, &state.pointer);
    return state;
}

std::vector<AttributeState> AllAttributes()
{
    GLint count = 0;
    // The driver decides how many arrays there are; covering them all means a stray change to an
    // index the shader does not use is caught too.
    glGetIntegerv(GL_MAX_VERTEX_ATTRIBS, &count);
    std::vector<AttributeState> states;
    for (GLint index = 0; index < count; ++index) {
        states.push_back(Attribute(static_cast<GLuint>(index)));
    }
    return states;
}

class AttributeTest : public SetterTest {
protected:
    void SetUp() override
    {
        SetterTest::SetUp();
        const char* vertex =
            "#version 110\n"
            "attribute vec4 position;\n"
            "attribute vec2 offset;\n"
            "void main()\n"
            "{\n"
            "    gl_Position = position + vec4(offset, 0.0, 0.0);\n"
            "}\n";
        ASSERT_TRUE(shader.Build(vertex, "#version 110\nvoid main()\n{\n    gl_FragColor = vec4(1.0);\n}\n"));
        // The linker picks the locations, so the index is asked for. The shader uses both
        // attributes, since an unused one may have no location.
        offset = static_cast<GLuint>(glGetAttribLocation(shader.program, "offset"));
    }
    void TearDown() override
    {
        // Must come before the base TearDown, which deletes the context that owns the program.
        shader.Release();
        SetterTest::TearDown();
    }

    ShaderProgram shader;
    GLuint offset = 0;
};

TEST_F(AttributeTest, EnableAndDisableSwitchTheNamedArray)
{
    shader.EnableAttribute("offset");
    EXPECT_EQ(Attribute(offset).enabled, GL_TRUE);
    shader.DisableAttribute("offset");
    EXPECT_EQ(Attribute(offset).enabled, GL_FALSE);
}

TEST_F(AttributeTest, SetAttributePointerDescribesTheNamedArray)
{
    static const float vertices[12] = {};

    // Size, stride and normalisation differ from GL's defaults of 4, 0 and false, so a dropped
    // argument shows. Two packed floats would take 8 bytes, not 12.
    shader.SetAttributePointer("offset", vertices, 2, GL_FLOAT, 12, true);

    // The first field stays GL_FALSE, because describing an array does not enable it. GL only
    // stores the address here, as nothing is drawn.
    const AttributeState expected = {GL_FALSE, 2, GL_FLOAT, 12, GL_TRUE, const_cast<float*>(vertices)};
    EXPECT_EQ(Attribute(offset), expected);
}

TEST_F(AttributeTest, MissingNameChangesNothing)
{
    static const float vertices[12] = {};
    // Leaves one array enabled, so a DisableAttribute that hit this index by mistake would show in
    // the comparison.
    shader.EnableAttribute("position");
    const std::vector<AttributeState> before = AllAttributes();

    shader.EnableAttribute("missing");
    shader.DisableAttribute("missing");
    shader.SetAttributePointer("missing", vertices, 3, GL_FLOAT, 0, false);

    EXPECT_EQ(AllAttributes(), before);
    // Unlike a uniform location, an attribute index of -1 is not ignored: as an unsigned number it
    // lies beyond GL_MAX_VERTEX_ATTRIBS, which GL rejects as an invalid value while leaving the
    // arrays as they were.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_INVALID_VALUE));
}

}  // namespace
