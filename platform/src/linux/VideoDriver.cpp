// What the desktop's SDL drivers can do beyond what SDL tells.
#include "../Backend.h"
#include "X11Window.h"

namespace platform_internal {

// Wayland shows a window only through a buffer; the X display, once open,
// is watched for its end and for refused requests.
void CompleteVideoCapabilities(VideoCapabilities& video)
{
    video.everyWindowIsOpenGl = video.driver == "wayland";
    if (video.driver == "x11") {
        WatchDisplayConnection();
    }
}

}  // namespace platform_internal
