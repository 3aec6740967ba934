// libepoxy's version query, for the program's GL header in the browser
// (../web/include/epoxy/gl.h): the translations offer OpenGL 2.0.
#include <epoxy/gl.h>

extern "C" int epoxy_gl_version(void)
{
    return 20;
}
