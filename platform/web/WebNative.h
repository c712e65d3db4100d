// SPDX-License-Identifier: MIT

#pragma once

#include "picture/Geometry.h"
#include "platform/Toolkit.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

// What the neutral platform classes hold of the page, for the web toolkit's files: handles of
// the page's elements, which Page.js keeps.
namespace platform {

struct NativeWindow;

struct NativeControl {
    int element = 0;
    Control& owner;
    NativeWindow& form;
    // The image's: a paint is on its way (of the whole picture, the first time), and the
    // pixels of a box as the canvas takes them.
    bool paintWaiting = false;
    bool wholePicture = false;
    std::vector<std::uint8_t> pixels;
    // The description to tell from the event loop, once.
    std::string description;
    bool descriptionToTell = false;
};

struct NativeWindow {
    int element = 0;
    // The control to give the keyboard when the window is shown.
    int focus = 0;
    // Kept here, as asking the page would make it lay out the window before it is shown.
    bool shown = false;
};

struct NativeApplication {
    std::deque<std::function<void()>> posted;
    std::map<int, std::function<void(ErrorAnswer)>> errorBoxes;
    int nextErrorBox = 1;
    // The event loop runs the main window: main() has been left.
    bool running = false;
    // The calls from the page that run now, one inside another when a handler's click runs
    // another handler, and the images they drew on, painted once the outermost has returned.
    int pageCalls = 0;
    std::vector<NativeControl*> drawnOn;
};

} // namespace platform

// The page's side, in Page.js. Texts are UTF-8; those returned are the caller's to free.
extern "C" {
void autobus_page_initialize(const char* title);
void autobus_page_keepRunning();
void autobus_page_post();
int autobus_page_createWindow(const char* name, const char* caption, int width, int height);
char* autobus_page_caption(int window);
void autobus_page_clientBox(int window, int* box);
void autobus_page_setClientSize(int window, int width, int height);
void autobus_page_show(int window, int focus);
void autobus_page_hide(int window);
void autobus_page_remove(int element);
int autobus_page_isShown(int element);
int autobus_page_createControl(int window, int kind, const char* name, const char* text, int left, int top,
    int width, int height, void* owner, const char* accessibleName);
void autobus_page_controlBox(int control, int* box);
void autobus_page_setTabOrder(int window, const int* controls, int count);
int autobus_page_hasFocus(int control);
void autobus_page_focus(int control);
char* autobus_page_text(int control);
void autobus_page_setText(int control, const char* text);
char* autobus_page_accessibleName(int control);
void autobus_page_setBuddy(int label, int buddy);
void autobus_page_click(int control);
void autobus_page_describe(int control, const char* description, int announce);
void autobus_page_laterTellDescription(void* native);
void autobus_page_showPicture(int control);
void autobus_page_laterPaint(void* native);
void autobus_page_putPixels(
    int control, const std::uint8_t* pixels, int left, int top, int width, int height);
int autobus_page_startTimer(void* owner, int milliseconds);
void autobus_page_stopTimer(int id);
void autobus_page_askErrorBox(const char* title, const char* text, int token);
}

namespace platform {

// A text the page returned, freed.
std::string takeText(char* text);

// The kinds of control the page makes.
enum class PageControl { Button = 0, Edit = 1, Label = 2, Canvas = 3 };

NativePtr<NativeControl> createPageControl(
    NativeWindow& form, PageControl kind, const ControlDescription& description, Control& owner);

// The start and the return of a call from the page's event loop, the images drawn on
// meanwhile painted as the outermost returns. A call the program's end unwinds never returns.
void pageCallStarted();
void pageCallReturned();

// Runs a call from the page's event loop. What it drew is painted as it returns, after its
// handler and before the browser renders, without another call into the module.
template<typename Call> void answerPage(const Call& call)
{
    pageCallStarted();
    call();
    pageCallReturned();
}

// Paints the boxes of the image's picture that wait to be repainted.
void paintChanges(NativeControl& image);

} // namespace platform
