// x11-close-request NAME: sends WM_DELETE_WINDOW to the top-level windows
// named NAME on $DISPLAY; exits 1 when there was none.
#include "X11CloseRequest.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s WINDOW-NAME\n", argv[0]);
        return 2;
    }
    return test_support::RequestCloseOfWindowsNamed(argv[1]) > 0 ? 0 : 1;
}
