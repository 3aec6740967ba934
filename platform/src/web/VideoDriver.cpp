// SDL's emscripten driver: its canvas shows whatever window draws, and it
// has no display connection to watch.
#include "../Backend.h"

namespace platform_internal {

void CompleteVideoCapabilities(VideoCapabilities&) {}

}  // namespace platform_internal
