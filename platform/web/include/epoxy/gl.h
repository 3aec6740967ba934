// The web build's GL header, standing in for libepoxy's: the OpenGL 2.0 names
// the program calls, linked directly. Most are emscripten's WebGL calls; the
// ones WebGL lacks or does differently are the web layer's translations
// (platform/webgl).
#ifndef ORVANE_WEB_EPOXY_GL_H
#define ORVANE_WEB_EPOXY_GL_H

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>

#ifdef __cplusplus
extern "C" {
#endif
// The OpenGL version the translations offer, as libepoxy reports it: 20.
int epoxy_gl_version(void);
// libepoxy's pointer types of the OpenGL 1.1 calls, which GL/glext.h lacks.
typedef const GLubyte*(GLAPIENTRY* PFNGLGETSTRINGPROC)(GLenum name);
#ifdef __cplusplus
}
#endif

#endif
