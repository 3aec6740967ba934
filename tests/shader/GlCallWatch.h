#ifndef ORVANE_TESTS_SHADER_GLCALLWATCH_H
#define ORVANE_TESTS_SHADER_GLCALLWATCH_H

#include <string>
#include <vector>

// Stands in for libepoxy's entry points of OpenGL 2.0's shader and program
// objects and of buffer objects: while a watch lives, a call to any of them
// reaches no driver and is recorded by name. Mesa answers many of them on an
// older context through extensions' aliases without an error, so only a
// watch shows that such a context was never asked. One watch at a time.
class GlCallWatch {
public:
    GlCallWatch();
    ~GlCallWatch();
    GlCallWatch(const GlCallWatch&) = delete;
    GlCallWatch& operator=(const GlCallWatch&) = delete;

    // The watched entry points called so far, in order.
    std::vector<std::string> Calls() const;
};

// Where the current context offers KHR_debug, appends the text of every GL
// error it raises from now on to errors, which must outlive the context.
void CollectDebugErrors(std::vector<std::string>& errors);

#endif
