// The module handle and the system's cursors and icons. The program's
// modules carry no resources, so only system cursors and icons (null
// instance, integer identifier) load.
#include "State.h"

namespace platform_internal {
namespace {

// Makes handles out of the addresses of static objects, so they stay valid for the whole run and
// nothing has to be freed. The cursor and icon loaders share one lookup, which searches the table
// it is given and returns the address of the matching entry, or null. Loading the same identifier
// twice therefore gives the same handle.
struct Module {
    int unused;
};
Module programModule;

struct SystemResource {
    WORD identifier;
    int unused;
};

// IDC_ARROW … IDC_HELP.
SystemResource systemCursors[] = {{32512, 0}, {32513, 0}, {32514, 0}, {32515, 0}, {32516, 0}, {32640, 0},
                                  {32641, 0}, {32642, 0}, {32643, 0}, {32644, 0}, {32645, 0}, {32646, 0},
                                  {32648, 0}, {32649, 0}, {32650, 0}, {32651, 0}};
// IDI_APPLICATION … IDI_SHIELD.
SystemResource systemIcons[] = {{32512, 0}, {32513, 0}, {32514, 0}, {32515, 0}, {32516, 0}, {32517, 0}, {32518, 0}};

bool IsIntegerResource(LPCSTR name)
{
    // An integer identifier sits in the pointer's low 16 bits: 32512 >> 16 is 0. A null name
    // passes too, but then matches no entry, as none has identifier 0.
    return (reinterpret_cast<UINT_PTR>(name) >> 16) == 0;
}

template <size_t count>
HICON LoadSystemResource(HINSTANCE instance, LPCSTR name, SystemResource (&table)[count])
{
    if (instance != nullptr || !IsIntegerResource(name)) {
        return nullptr;
    }
    const auto identifier = static_cast<WORD>(reinterpret_cast<UINT_PTR>(name));
    for (SystemResource& resource : table) {
        if (resource.identifier == identifier) {
            // The loop variable must stay a reference, because the address of a copy would dangle.
            return reinterpret_cast<HICON>(&resource);
        }
    }
    return nullptr;
}

}  // namespace
}  // namespace platform_internal

using namespace platform_internal;

HMODULE GetModuleHandleA(LPCSTR moduleName)
{
    return moduleName == nullptr ? reinterpret_cast<HMODULE>(&programModule) : nullptr;
}

HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR cursorName)
{
    return LoadSystemResource(instance, cursorName, systemCursors);
}

HICON LoadIconA(HINSTANCE instance, LPCSTR iconName)
{
    return LoadSystemResource(instance, iconName, systemIcons);
}
