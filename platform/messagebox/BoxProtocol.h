// How the Win32 layer and its box program, orvane-message-box, talk. The
// layer starts the program beside its own executable as
//   orvane-message-box PARENT DRIVER ICON CAPTION TEXT
// PARENT: the layer's process id; DRIVER: the SDL video driver the layer
// runs on, whose own box is shown; ICON: boxIconError or boxIconInformation.
// On descriptor answerDescriptor the program writes upAnswer once its box is
// being shown, then okAnswer once OK was pressed; nothing if no box could be
// shown. A program that does not confirm within confirmSeconds is ended, and
// its box counts as never shown.
#ifndef ORVANE_MESSAGE_BOX_PROTOCOL_H
#define ORVANE_MESSAGE_BOX_PROTOCOL_H

namespace message_box_protocol {

constexpr const char* programName = "orvane-message-box";
constexpr int argumentCount = 6;  // the program's name included
constexpr int answerDescriptor = 3;
constexpr const char* boxIconError = "error";
constexpr const char* boxIconInformation = "information";
constexpr const char* upAnswer = "up\n";
constexpr const char* okAnswer = "ok\n";
constexpr int confirmSeconds = 5;

}  // namespace message_box_protocol

#endif
