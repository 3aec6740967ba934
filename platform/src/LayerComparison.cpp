// Whether two states of the layer are the same, member by member: the test
// controls compare the state after a reset with a newly made one.
#include "LayerComparison.h"

#include <algorithm>
#include <cstring>
#include <tuple>

namespace platform_internal {
namespace {

// Compares two layer states, or two sets of test controls, by value. Each structure is reduced to
// a tuple of its members by a Fields overload, containers are walked in step with a comparison for
// their elements, and plain C structures are compared as raw bytes. The two functions at the end
// join these parts, and the first difference ends the comparison. A member counts only if it is
// named here, so a new one has to be added by hand.
template <typename Plain>
bool SameBytes(const Plain& a, const Plain& b)
{
    // Padding bytes count too, so this suits only types whose bytes are all set the same way; a
    // structure with stray padding could differ though its members match.
    return std::memcmp(&a, &b, sizeof(Plain)) == 0;
}

template <typename Container, typename Same>
bool SameElements(const Container& a, const Container& b, Same same)
{
    // Passing both ends makes containers of different length unequal instead of reading past the
    // shorter one.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), same);
}

// std::tie holds references, not copies, so the tuple must not outlive the structure it was made
// from.
auto Fields(const WindowClass& c)
{
    return std::tie(c.name, c.instance, c.procedure, c.cursor, c.icon, c.atom, c.windows);
}

// Compares the classes themselves, as each state owns its own objects and the pointers would
// always differ. Neither pointer may be null.
bool SameClass(const std::unique_ptr<WindowClass>& a, const std::unique_ptr<WindowClass>& b)
{
    return Fields(*a) == Fields(*b);
}

// The surface is left out because PIXELFORMATDESCRIPTOR has no operator==; SameRecord compares it
// by bytes. The class and the native window are compared as pointers, not by what they point to.
auto Fields(const WindowRecord& r)
{
    return std::tie(r.handle, r.windowClass, r.title, r.style, r.frameChangePending, r.frameStyle, r.defaultPosition,
                    r.x, r.y, r.width, r.height, r.visible, r.needsPaint, r.placementSent, r.disabled, r.topmost,
                    r.destroying, r.pixelFormat, r.surfaceMeasured, r.native, r.fullscreen, r.framePresented);
}

// The records come from a std::map, which is walked in key order, so equal maps line up pair by
// pair.
bool SameRecord(const std::pair<const uintptr_t, WindowRecord>& a, const std::pair<const uintptr_t, WindowRecord>& b)
{
    return a.first == b.first && Fields(a.second) == Fields(b.second) && SameBytes(a.second.surface, b.second.surface);
}

bool SameMessage(const MSG& a, const MSG& b)
{
    return std::tie(a.hwnd, a.message, a.wParam, a.lParam, a.time, a.pt.x, a.pt.y) ==
           std::tie(b.hwnd, b.message, b.wParam, b.lParam, b.time, b.pt.x, b.pt.y);
}

auto Fields(const PageTurns& p)
{
    return std::tie(p.swappedFrames, p.swappedFramesAtLastPeek);
}

// std::function objects can't be compared with each other, so only whether each hook is set
// counts: two different functions in one hook pass as the same. The bools are temporaries, hence
// make_tuple rather than tie.
auto Fields(const MessageHooks& h)
{
    return std::make_tuple(static_cast<bool>(h.swapBuffers), static_cast<bool>(h.dispatchMessage),
                           static_cast<bool>(h.makeCurrent), static_cast<bool>(h.answerMessageBox));
}

auto Fields(const DisplayModeInfo& i)
{
    return std::tie(i.width, i.height, i.bitsPerPixel, i.refreshRate);
}

bool SameMode(const DisplayModeRecord& a, const DisplayModeRecord& b)
{
    return Fields(a.entry.info) == Fields(b.entry.info) && a.entry.passesTest == b.entry.passesTest &&
           SameBytes(a.native, b.native);
}

bool SameShownMode(const ShownDisplayMode& a, const ShownDisplayMode& b)
{
    const auto fields = [](const ShownDisplayMode& m) {
        return std::tie(m.recorded, m.connection, m.crtc, m.mode, m.x, m.y, m.rotation, m.outputs, m.screenWidth,
                        m.screenHeight, m.screenWidthMm, m.screenHeightMm);
    };
    return fields(a) == fields(b);
}

// The order of the modes and of the recorded changes matters, not just their content. The
// enumerated record is compared by address, and the fields put there by bytes.
bool SameModes(const DisplayModeList& a, const DisplayModeList& b)
{
    return std::tie(a.loaded, a.table, a.defaultIndex, a.current, a.changes, a.enumeratedRecord, a.enumeratedIndex) ==
               std::tie(b.loaded, b.table, b.defaultIndex, b.current, b.changes, b.enumeratedRecord,
                        b.enumeratedIndex) &&
           SameElements(a.list, b.list, SameMode) && SameBytes(a.enumeratedFields, b.enumeratedFields) &&
           SameShownMode(a.shown, b.shown);
}

auto Fields(const KeyboardState& k)
{
    return std::tie(k.altHeld, k.controlHeld, k.altAlone);
}

// ResetLayer carries these counters over while a new LayerState starts them at their first values,
// so the two match after handles were given out only if the caller evens the counters first.
auto Fields(const HandleCounters& h)
{
    return std::tie(h.nextAtom, h.nextWindowHandle, h.nextContextHandle);
}

// Only members whose own operator== is enough stand here; those that need a comparison of their
// own are added in SameLayerState.
auto Fields(const LayerState& s)
{
    return std::tie(s.zOrder, s.retiredNativeWindows, s.activeWindow, s.quitPending, s.quitCode, s.contexts,
                    s.currentContext, s.contextsKeptToTheEnd, s.protocolErrors.reported, s.protocolErrors.caught,
                    s.protocolErrors.lostWindows, s.outstandingDeviceContexts, s.cursorCounter);
}

}  // namespace

bool SameLayerState(const LayerState& a, const LayerState& b)
{
    return Fields(a) == Fields(b) && SameElements(a.windowClasses, b.windowClasses, SameClass) &&
           SameElements(a.windowRecords, b.windowRecords, SameRecord) &&
           SameElements(a.messageQueue, b.messageQueue, SameMessage) && Fields(a.keyboard) == Fields(b.keyboard) &&
           SameElements(a.chosenFormats, b.chosenFormats, SameBytes<PIXELFORMATDESCRIPTOR>) &&
           SameModes(a.displayModes, b.displayModes) && Fields(a.handles) == Fields(b.handles) &&
           Fields(a.pageTurns) == Fields(b.pageTurns);
}

// The given device caps are compared even while deviceCapsGiven is false. The GL version answers
// match when both are unset or both hold the same text.
bool SameTestControls(const TestControls& a, const TestControls& b)
{
    return Fields(a.hooks) == Fields(b.hooks) &&
           std::tie(a.windowCreationFails, a.glVersionAnswer, a.deviceCapsGiven, a.sdlRefusesModes,
                    a.sdlRefusesFullScreen) == std::tie(b.windowCreationFails, b.glVersionAnswer, b.deviceCapsGiven,
                                                        b.sdlRefusesModes, b.sdlRefusesFullScreen) &&
           Fields(a.deviceCaps) == Fields(b.deviceCaps);
}

}  // namespace platform_internal
