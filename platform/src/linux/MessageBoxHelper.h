// How the Win32 layer and its box program, orvane-message-box, talk. The
// layer starts the program beside its own executable as
//   orvane-message-box PARENT DRIVER TYPE CAPTION TEXT
// PARENT: the layer's process id; DRIVER: the SDL video driver the layer
// runs on, whose own box is shown; TYPE: MessageBoxA's type, in decimal. The
// program writes the id of the button pressed, in decimal, on descriptor
// answerDescriptor and nothing if its box could not be shown.
#ifndef ORVANE_PLATFORM_MESSAGE_BOX_HELPER_H
#define ORVANE_PLATFORM_MESSAGE_BOX_HELPER_H

namespace platform_internal {

constexpr const char* messageBoxHelperName = "orvane-message-box";
constexpr int messageBoxHelperArguments = 6;
constexpr int answerDescriptor = 3;

}  // namespace platform_internal

#endif
