#pragma once
// Builds GLSL programs for the library's own drawing and for effects.
#include <epoxy/gl.h>

#include <string>

// Compiles a vertex and a fragment shader and links them into a program.
// The sources are GLSL 330 core without the #version line: it is put in
// front of both, and the vertex shader also gets
//     vec4 GrClipToGl(vec4 clip)   // the game's clip space (z 0..w) -> OpenGL's (z -w..w)
// which every vertex shader applies to its final position.
// Returns the program (the caller deletes it with glDeleteProgram), or 0
// with the compiler's or linker's log in *errorText, starting "vertex
// shader:", "fragment shader:" or "link:". Needs a current GL context.
// defines (may be empty) go right after the #version line of both shaders,
// e.g. "#define NAME 1\n"; line numbers in the log still count from the
// first line of each source.
GLuint GlBuildProgram(const char* vertexSource, const char* fragmentSource, std::string* errorText,
                      const std::string& defines = {});

// A program with one vertex array and one buffer that is refilled every
// frame: what the text and line queues draw with.
struct GlStreamPipeline {
    GLuint program = 0;
    GLuint vertexArray = 0;
    GLuint buffer = 0;
    GLsizeiptr capacity = 0; // bytes of the buffer's storage, kept by GlStreamFill
};

// Builds the program (as GlBuildProgram) and creates the vertex array and the
// buffer, leaving both bound so the caller can describe its vertex layout.
// On failure nothing is created and the error text is set.
bool GlCreateStreamPipeline(const char* vertexSource, const char* fragmentSource, GlStreamPipeline* pipeline,
                            std::string* errorText);
// Binds the program, the vertex array and the buffer for drawing.
void GlBindStreamPipeline(const GlStreamPipeline& pipeline);
// Deletes what GlCreateStreamPipeline made and empties the record; an empty one is left alone.
void GlDeleteStreamPipeline(GlStreamPipeline* pipeline);

// Refills the buffer bound to target with the first bytes of data (bytes >= 0).
// The storage keeps one size, *capacity bytes (0 for a buffer never filled),
// grown by doubling only when bytes outgrow it, and is orphaned before every
// fill: the driver recycles storage of one size instead of making storage of
// a new size every frame (which fragments a long run's heap), and a draw
// still reading the old contents is not waited for.
void GlStreamFill(GLenum target, GLsizeiptr* capacity, const void* data, GLsizeiptr bytes);
