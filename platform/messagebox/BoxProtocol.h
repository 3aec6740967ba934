// How the Win32 layer and its box program, orvane-message-box, talk. The
// layer starts the program beside its own executable as
//   orvane-message-box PARENT DRIVER ICON CAPTION TEXT
// PARENT: the layer's process id; DRIVER: the SDL video driver the layer
// runs on, whose own box is shown; ICON: boxIconError or boxIconInformation.
// The program writes okAnswer on descriptor answerDescriptor once OK was
// pressed, and nothing if its box could not be shown.
#ifndef ORVANE_MESSAGE_BOX_PROTOCOL_H
#define ORVANE_MESSAGE_BOX_PROTOCOL_H

namespace message_box_protocol {

constexpr const char* programName = "orvane-message-box";
constexpr int argumentCount = 6;  // the program's name included
constexpr int answerDescriptor = 3;
constexpr const char* boxIconError = "error";
constexpr const char* boxIconInformation = "information";
constexpr const char* okAnswer = "ok\n";

}  // namespace message_box_protocol

#endif
