/*
 * Records which of a fixed set of GL functions are called, and in what order, without letting the
 * calls reach the driver. libepoxy calls GL through global function pointers; while a GlCallWatch
 * lives, those in the table point to recorders that note the address of their own pointer in a
 * shared list. Its destructor puts the saved pointers back, and Calls turns the addresses into
 * names. Separately, CollectDebugErrors gathers the error messages of real GL calls.
 */
#include "GlCallWatch.h"

#include <epoxy/gl.h>

#include <type_traits>

namespace {

std::vector<const void*> calledSlots;

void GLAPIENTRY CollectError(GLenum, GLenum type, GLuint, GLenum, GLsizei, const GLchar* message, const void* errors)
{
    // The debug output also carries performance hints and other notes, which are dropped here.
    if (type == GL_DEBUG_TYPE_ERROR) {
        static_cast<std::vector<std::string>*>(const_cast<void*>(errors))->push_back(message);
    }
}

// Having slot as a template argument gives each GL function a recorder of its own with the right
// signature. Arguments are ignored and results are zero, so glCreateShader returns 0, and
// functions that answer through a pointer leave its target untouched.
template <auto* slot, typename Result, typename... Arguments>
Result Record(Arguments...)
{
    calledSlots.push_back(slot);
    if constexpr (!std::is_void_v<Result>) {
        return Result{};
    }
}

struct Watched {
    const void* slot;
    const char* name;
    void (*install)();
    void (*restore)();
};

// The unnamed parameter is there only so that the compiler can deduce the result and argument
// types from the pointer being replaced.
template <auto* slot, typename Result, typename... Arguments>
void Install(Result (*)(Arguments...))
{
    *slot = &Record<slot, Result, Arguments...>;
}

// Each entry keeps the driver's pointer in a static of its own lambda.
#define ORVANE_WATCHED(function)                                  \
    Watched                                                       \
    {                                                             \
        &epoxy_##function, #function,                             \
            [] {                                                  \
                Saved<&epoxy_##function>() = epoxy_##function;    \
                Install<&epoxy_##function>(epoxy_##function);     \
            },                                                    \
            [] { epoxy_##function = Saved<&epoxy_##function>(); } \
    }

// Each slot has its own static, null until install fills it, so restore must not run before
// install.
template <auto* slot>
auto& Saved()
{
    static std::remove_reference_t<decltype(*slot)> saved = nullptr;
    return saved;
}

// Functions that are not listed still go to the driver, while the listed ones only record. Each
// function appears once, so Calls yields one name per call.
const Watched watched[] = {
    ORVANE_WATCHED(glCreateShader),
    ORVANE_WATCHED(glShaderSource),
    ORVANE_WATCHED(glCompileShader),
    ORVANE_WATCHED(glGetShaderiv),
    ORVANE_WATCHED(glGetProgramiv),
    ORVANE_WATCHED(glCreateProgram),
    ORVANE_WATCHED(glAttachShader),
    ORVANE_WATCHED(glLinkProgram),
    ORVANE_WATCHED(glDeleteShader),
    ORVANE_WATCHED(glDeleteProgram),
    ORVANE_WATCHED(glUseProgram),
    ORVANE_WATCHED(glGetUniformLocation),
    ORVANE_WATCHED(glUniform1f),
    ORVANE_WATCHED(glUniform2f),
    ORVANE_WATCHED(glUniform3f),
    ORVANE_WATCHED(glUniform4f),
    ORVANE_WATCHED(glUniform1fv),
    ORVANE_WATCHED(glUniform2fv),
    ORVANE_WATCHED(glUniform3fv),
    ORVANE_WATCHED(glUniform4fv),
    ORVANE_WATCHED(glUniform1i),
    ORVANE_WATCHED(glUniform2i),
    ORVANE_WATCHED(glUniform3i),
    ORVANE_WATCHED(glUniform4i),
    ORVANE_WATCHED(glUniform1iv),
    ORVANE_WATCHED(glUniform2iv),
    ORVANE_WATCHED(glUniform3iv),
    ORVANE_WATCHED(glUniform4iv),
    ORVANE_WATCHED(glUniformMatrix3fv),
    ORVANE_WATCHED(glUniformMatrix4fv),
    ORVANE_WATCHED(glGetAttribLocation),
    ORVANE_WATCHED(glEnableVertexAttribArray),
    ORVANE_WATCHED(glDisableVertexAttribArray),
    ORVANE_WATCHED(glVertexAttribPointer),
    ORVANE_WATCHED(glGenBuffers),
    ORVANE_WATCHED(glBindBuffer),
    ORVANE_WATCHED(glBufferData),
    ORVANE_WATCHED(glDeleteBuffers),
};

}  // namespace

// Only one watch may live at a time: a second one would save the recorders as if they were the
// driver's pointers.
GlCallWatch::GlCallWatch()
{
    calledSlots.clear();
    for (const Watched& entry : watched) {
        entry.install();
    }
}

GlCallWatch::~GlCallWatch()
{
    for (const Watched& entry : watched) {
        entry.restore();
    }
}

// Names come in call order, with repeated calls repeated. The list belongs to the whole file and
// is emptied when the next watch is created.
std::vector<std::string> GlCallWatch::Calls() const
{
    std::vector<std::string> names;
    for (const void* slot : calledSlots) {
        for (const Watched& entry : watched) {
            if (entry.slot == slot) {
                names.push_back(entry.name);
            }
        }
    }
    return names;
}

void CollectDebugErrors(std::vector<std::string>& errors)
{
    // Needs a current context. Without the extension nothing is installed, and errors simply stays
    // empty.
    if (epoxy_has_gl_extension("GL_KHR_debug")) {
        glEnable(GL_DEBUG_OUTPUT);
        // Synchronous output runs the callback before the failing GL call returns, on the same
        // thread, so the vector needs no lock and is up to date straight after each call.
        glEnable(GL_DEBUG_OUTPUT_SYNCHRONOUS);
        // GL keeps the address of errors, so the vector has to outlive the callback's use in this
        // context.
        glDebugMessageCallback(CollectError, &errors);
    }
}
