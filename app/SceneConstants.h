#ifndef ORVANE_APP_SCENECONSTANTS_H
#define ORVANE_APP_SCENECONSTANTS_H

// The scene's fixed figures, shared by the program, its tests and its
// benchmarks: the window, the source pass's corner that becomes the texture,
// and the pixel format the window asks for.
namespace scene {

constexpr int windowWidth = 1024;
constexpr int windowHeight = 768;
constexpr const char* windowTitle = "Orvane Demo!";
// The window class's icon: its resource id, looked up in the program's module.
constexpr int iconResourceId = 32641;

// The source pass draws into the lower-left textureSize x textureSize pixels,
// which are then copied into the texture of that size.
constexpr int textureSize = 256;

constexpr int colourBits = 32;
constexpr int depthBits = 16;
constexpr int stencilBits = 8;

}  // namespace scene

#endif
