// A message box in the page: a dialog with the caption, the text and an OK
// button, over the canvas when a window owns it. It is modal: the rest of the
// page is inert and Tab keeps the focus on OK. OK, Return or Escape close it;
// the keys typed into it do not reach the program. While it is up the
// modal loop gives the browser its turns (PeekMessageA yields: no frame is
// swapped meanwhile). No alert(): it would stop the page, drawing and input
// included.
#include "../Backend.h"
#include "../Window.h"

#include <emscripten.h>

// JavaScript inside, which clang-format would break.
// clang-format off
// Text is 8-bit: the bytes are taken as Latin-1, as the ANSI calls' code page
// 1252 mostly is.
// 0 when the page has no place for a box.
EM_JS(int, ShowPageBox, (const char* text, const char* caption, int overCanvas, int error), {
    try {
        const latin1 = address => {
            let result = "";
            for (let at = address; HEAPU8[at] != 0; ++at) {
                result += String.fromCharCode(HEAPU8[at]);
            }
            return result;
        };
        const boxes = Module.messageBoxes = Module.messageBoxes || {next: 1, open: new Map()};
        const id = boxes.next++;
        const box = document.createElement("dialog");
        box.className = "message-box" + (error ? " message-box-error" : "");
        box.setAttribute("role", "alertdialog");
        box.setAttribute("aria-modal", "true");
        box.setAttribute("aria-labelledby", "message-box-caption-" + id);
        box.setAttribute("aria-describedby", "message-box-text-" + id);
        const title = document.createElement("div");
        title.className = "message-box-caption";
        title.id = "message-box-caption-" + id;
        title.textContent = latin1(caption);
        const body = document.createElement("p");
        body.className = "message-box-text";
        body.id = "message-box-text-" + id;
        body.textContent = latin1(text);
        const ok = document.createElement("button");
        ok.type = "button";
        ok.textContent = "OK";
        box.append(title, body, ok);
        const close = () => {
            box.remove();
            boxes.open.delete(id);
        };
        ok.addEventListener("click", close);
        box.addEventListener("keydown", event => {
            event.stopPropagation();
            if (event.key == "Enter" || event.key == "Escape") {
                event.preventDefault();
                close();
            } else if (event.key == "Tab") {
                event.preventDefault();
                ok.focus();
            }
        });
        box.addEventListener("cancel", event => event.preventDefault());
        const canvas = Module.canvas;
        const owner = overCanvas && canvas && canvas.parentElement ? canvas.parentElement : document.body;
        if (owner != document.body) {
            box.dataset.owner = canvas.id;
        }
        owner.append(box);
        boxes.open.set(id, box);
        box.showModal();
        ok.focus();
        return id;
    } catch (failure) {
        console.error("The message box could not be shown: " + failure);
        return 0;
    }
});

EM_JS(int, PageBoxIsOpen, (int id), { return Module.messageBoxes.open.has(id) ? 1 : 0; });

EM_JS(void, ClosePageBox, (int id), {
    const box = Module.messageBoxes.open.get(id);
    if (box) {
        box.remove();
        Module.messageBoxes.open.delete(id);
    }
});
// clang-format on

namespace platform_internal {

struct ShownBox {
    int id;
};

BoxHandle ShowBox(HWND owner, const char* text, const char* caption, UINT type)
{
    const int id =
        ShowPageBox(text, caption, FindWindowRecord(owner) != nullptr ? 1 : 0, (type & MB_ICONERROR) != 0 ? 1 : 0);
    return id != 0 ? BoxHandle(new ShownBox{id}) : nullptr;
}

bool BoxIsUp(ShownBox& box)
{
    return PageBoxIsOpen(box.id) != 0;
}

// The page's box is there as soon as it was added.
bool BoxConfirmed(ShownBox&)
{
    return true;
}

// The page's box closes only through its OK button, Return or Escape.
bool AnsweredOk(ShownBox& box)
{
    return !BoxIsUp(box);
}

void BoxCloser::operator()(ShownBox* box) const
{
    ClosePageBox(box->id);
    delete box;
}

// PeekMessageA gives the browser its turns: nothing to do meanwhile.
void WaitForBoxInput() {}

}  // namespace platform_internal
