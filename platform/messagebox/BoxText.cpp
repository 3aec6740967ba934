/*
 * Turns a Win32 message text into UTF-8 and breaks it into lines that fit a box. The conversion
 * has to come first, because the wrapping counts characters by their UTF-8 bytes. WrappedText
 * splits at the text's own newlines and BreakLine appends each piece to one shared list, so the
 * line limit covers the whole text.
 */
#include "BoxText.h"

#include <SDL.h>

#include <cstring>
#include <vector>

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx: of C3 A9 only C3 counts.
bool StartsCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// Breaks one line without line ends into lines.
void BreakLine(const std::string& line, size_t columnsPerLine, std::vector<std::string>& lines)
{
    size_t start = 0;
    while (start < line.size()) {
        size_t end = start;
        size_t columns = 0;
        size_t lastSpace = std::string::npos;
        // Continuation bytes are taken even when the columns are full, so no character is split.
        while (end < line.size() && (columns < columnsPerLine || !StartsCharacter(line[end]))) {
            if (StartsCharacter(line[end])) {
                ++columns;
            }
            if (line[end] == ' ') {
                lastSpace = end;
            }
            ++end;
        }
        // The space stays on the earlier line: "aaa bbb" at 5 columns gives "aaa " and "bbb".
        if (end < line.size() && lastSpace != std::string::npos && lastSpace > start) {
            end = lastSpace + 1;
        }
        lines.push_back(line.substr(start, end - start));
        start = end;
    }
    // The loop adds nothing for an empty line; this keeps blank lines.
    if (line.empty()) {
        lines.emplace_back();
    }
}

}  // namespace

std::string Utf8FromAnsi(const char* text)
{
    char* converted = SDL_iconv_string("UTF-8", "WINDOWS-1252", text, std::strlen(text) + 1);
    if (converted == nullptr) {
        return text;
    }
    std::string utf8(converted);
    SDL_free(converted);
    return utf8;
}

std::string WrappedText(const std::string& text, size_t columnsPerLine, size_t maxLines)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        BreakLine(text.substr(start, end == std::string::npos ? std::string::npos : end - start), columnsPerLine,
                  lines);
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    // Five lines with maxLines 3 become two and the ellipsis; 0 means no limit.
    if (lines.size() > maxLines && maxLines > 0) {
        lines.resize(maxLines - 1);
        lines.emplace_back("\xE2\x80\xA6");
    }
    std::string wrapped;
    for (size_t index = 0; index < lines.size(); ++index) {
        wrapped += (index == 0 ? "" : "\n") + lines[index];
    }
    return wrapped;
}
