// A MessageBoxA text as Win32 shows it, made for SDL's boxes (BoxText.cpp).
#ifndef ORVANE_PLATFORM_BOX_TEXT_H
#define ORVANE_PLATFORM_BOX_TEXT_H

#include <string>

// The bytes of Win32's ANSI code page in the English locale, Windows-1252,
// in UTF-8, which SDL's boxes take.
std::string Utf8FromAnsi(const char* text);

// A UTF-8 text broken into lines of at most columnsPerLine characters, at a
// space where a line has one, and cut to maxLines lines, the last of them
// an ellipsis when lines were left out: SDL's boxes grow with their text.
std::string WrappedText(const std::string& text, size_t columnsPerLine, size_t maxLines);

#endif
