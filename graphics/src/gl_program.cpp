/*
 * Builds GLSL programs from four pieces per shader: the version line, the caller's defines, a
 * prelude and the source. GlBuildProgram compiles the vertex shader, then the fragment shader,
 * then links, deleting what it made when a step fails. The stream pipeline functions wrap one
 * program with a vertex array and a buffer that GlStreamFill refills.
 */
#include "gl_program.h"

#include <algorithm>

namespace {

constexpr const char* kVersion = "#version 330 core\n";

constexpr const char* kVertexPrelude =
    "vec4 GrClipToGl(vec4 clip) { return vec4(clip.xy, 2.0 * clip.z - clip.w, clip.w); }\n"
    "#line 1\n";
constexpr const char* kFragmentPrelude = "#line 1\n";

std::string ShaderLog(GLuint shader)
{
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    std::string log(length > 0 ? length : 0, '\0');
    if (length > 0)
        glGetShaderInfoLog(shader, length, nullptr, log.data());
    return log.c_str(); // drops the terminating zero GL counts in the length
}

GLuint Compile(GLenum kind, const std::string& defines, const char* prelude, const char* source,
               std::string* errorText)
{
    const GLuint shader = glCreateShader(kind);
    // A null source compiles as empty; null lengths make GL read each piece up to its terminating
    // zero.
    const char* parts[] = {kVersion, defines.c_str(), prelude, source ? source : ""};
    glShaderSource(shader, 4, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok)
        return shader;
    *errorText = (kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + ShaderLog(shader);
    glDeleteShader(shader);
    return 0;
}

} // namespace

GLuint GlBuildProgram(const char* vertexSource, const char* fragmentSource, std::string* errorText,
                      const std::string& defines)
{
    std::string ignored;
    if (!errorText)
        errorText = &ignored;
    errorText->clear();

    const GLuint vertex = Compile(GL_VERTEX_SHADER, defines, kVertexPrelude, vertexSource, errorText);
    if (!vertex)
        return 0;
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, defines, kFragmentPrelude, fragmentSource, errorText);
    // The vertex shader is deleted here because no program will own it.
    if (!fragment) {
        glDeleteShader(vertex);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    glDeleteShader(vertex);   // the program keeps them alive while it needs them
    glDeleteShader(fragment);

    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok)
        return program;
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::string log(length > 0 ? length : 0, '\0');
    if (length > 0)
        glGetProgramInfoLog(program, length, nullptr, log.data());
    *errorText = "link: " + std::string(log.c_str());
    glDeleteProgram(program);
    return 0;
}

bool GlCreateStreamPipeline(const char* vertexSource, const char* fragmentSource, GlStreamPipeline* pipeline,
                            std::string* errorText)
{
    pipeline->program = GlBuildProgram(vertexSource, fragmentSource, errorText);
    if (!pipeline->program)
        return false;
    glGenVertexArrays(1, &pipeline->vertexArray);
    glGenBuffers(1, &pipeline->buffer);
    glBindVertexArray(pipeline->vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, pipeline->buffer);
    return true;
}

void GlBindStreamPipeline(const GlStreamPipeline& pipeline)
{
    glUseProgram(pipeline.program);
    glBindVertexArray(pipeline.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, pipeline.buffer);
}

void GlDeleteStreamPipeline(GlStreamPipeline* pipeline)
{
    // A zero program marks a record never created or already deleted.
    if (!pipeline->program)
        return;
    glDeleteProgram(pipeline->program);
    glDeleteBuffers(1, &pipeline->buffer);
    glDeleteVertexArrays(1, &pipeline->vertexArray);
    *pipeline = GlStreamPipeline{};
}

void GlStreamFill(GLenum target, GLsizeiptr* capacity, const void* data, GLsizeiptr bytes)
{
    constexpr GLsizeiptr kSmallestStorage = 16 * 1024;
    if (bytes > *capacity)
        *capacity = std::max({bytes, *capacity * 2, kSmallestStorage});
    // Storage is orphaned on every call, even for zero bytes.
    glBufferData(target, *capacity, nullptr, GL_STREAM_DRAW);
    if (bytes > 0)
        glBufferSubData(target, 0, bytes, data);
}
