// SPDX-License-Identifier: MIT

#pragma once

#include "picture/Geometry.h"
#include "platform/ErrorReport.h"
#include "platform/FormDescription.h"
#include "platform/NativePtr.h"

#include <functional>
#include <string>
#include <vector>

// The seam between the neutral layer and a toolkit: every function a toolkit defines, and
// nothing else of it. The neutral classes check and decide, then call these to do the native
// thing; a toolkit is a folder platform/<toolkit>/ that defines each of them. Texts are UTF-8;
// boxes are (left, top, right, bottom) in pixels.
namespace platform {

class Button;
class Control;
class Image;
class Timer;

// What a toolkit keeps of the application, a form's window, a control and a timer. Each
// toolkit defines the four types and the function that releases each.
struct NativeApplication;
struct NativeWindow;
struct NativeControl;
struct NativeTimer;
void destroyNative(NativeApplication* native);
void destroyNative(NativeWindow* native);
void destroyNative(NativeControl* native);
void destroyNative(NativeTimer* native);

// The error box's text: the report's own, which copying takes, and the same as it is shown.
struct ErrorBoxText {
    std::string text;
    std::string shown;
};

// What the toolkit calls back, on the GUI thread: Button::clicked() when the user clicks a
// button, Timer::ticked() when a timer's interval has passed, Image::picture() for the
// bitmap to show and Image::repainted() once the boxes waiting to be repainted are.
namespace toolkit {

// The application.

// Before anything of the GUI: whatever the toolkit needs of the command line.
NativePtr<NativeApplication> attach(int& argc, char** argv);
// Starts the GUI: nothing scaled for the screen's resolution, fonts included; the
// application icon. `title` is what the task bar shows of the program.
void initialize(NativeApplication& application, const std::string& title);
// Shows the main window in its normal state, with the keyboard, and dispatches events until it
// is closed or destroyed; an error box still open then goes with it.
void runEventLoop(NativeApplication& application, NativeWindow& mainWindow);
// Handles the events that wait, without a main window to run for.
void processPendingEvents(NativeApplication& application);
// Runs the action from the event loop, after the running handler and the actions posted
// before it.
void post(NativeApplication& application, std::function<void()> action);
// The modal error box over the main window (if any), with `title`, an error icon, OK (the
// default, with the focus) and Cancel; its loop keeps the windows repainting and the timers
// ticking. OK answers Ignore; Cancel, Esc and the close button answer Kill. `answered` gets the
// answer once the user has given it: before the function returns where the box runs a loop of
// its own, later from the event loop where it cannot.
void askErrorBox(NativeApplication& application, NativeWindow* mainWindow, const std::string& title,
    const ErrorBoxText& text, const std::function<void(ErrorAnswer)>& answered);

// A form's window.

// A top-level window with an ordinary sizeable frame, its client area at the description's
// geometry (on the screen), its caption the description's; not shown yet.
NativePtr<NativeWindow> createWindow(const FormDescription& description);
// Tab goes through the controls in this order, Shift+Tab back.
void setTabOrder(NativeWindow& window, const std::vector<NativeControl*>& order);
std::string caption(const NativeWindow& window);
// The client area on the screen.
picture::Rect geometry(const NativeWindow& window);
void setClientSize(NativeWindow& window, int width, int height);
void show(NativeWindow& window);
// As the user's close would.
void close(NativeWindow& window);
bool isVisible(const NativeWindow& window);

// A control: a child window of its form's, at the description's geometry, with its
// accessible name and description.

// A push button with the description's caption. Space, Return and keypad Enter click the
// focused one, as the mouse does: each click calls button.clicked().
NativePtr<NativeControl> createButton(
    NativeWindow& form, const ControlDescription& description, Button& button);
// A single-line edit box with the description's text, as high as its font; Return in it does
// nothing.
NativePtr<NativeControl> createEdit(NativeWindow& form, const ControlDescription& description, Control& edit);
// A label, sized to its caption.
NativePtr<NativeControl> createLabel(
    NativeWindow& form, const ControlDescription& description, Control& label);
// The image control: it paints the window's background until image.picture() is there, then
// the picture, unscaled from its top left corner. To a screen reader it is a graphic.
NativePtr<NativeControl> createImage(NativeWindow& form, const ControlDescription& description, Image& image);
// Its place in the form's client area.
picture::Rect geometry(const NativeControl& control);
bool isVisible(const NativeControl& control);
bool hasFocus(const NativeControl& control);
// Gives it the keyboard, also when its window is next activated.
void setFocus(NativeControl& control);
// A button's or a label's caption, an edit box's text.
std::string text(const NativeControl& control);
void setText(NativeControl& control, const std::string& text);
std::string accessibleName(const NativeControl& control);
// Tells a screen reader, from the event loop, of the control's new description.
void tellAccessibleDescription(NativeControl& control, const std::string& description);
// Clicks the button as the user would.
void click(NativeControl& button);
// A screen reader names `buddy` by the label's caption.
void setBuddy(NativeControl& label, NativeControl& buddy);
// The image's picture now exists and covers the control.
void pictureCreated(NativeControl& image);
// A box of the image's picture is to be repainted from the event loop.
void invalidate(NativeControl& image, const picture::Rect& box);

// A timer: a system timer of the event loop, whose ticks call timer.ticked(), also in the loop
// of a modal box.

NativePtr<NativeTimer> createTimer(Timer& timer);
// False when the system has no timer left.
bool start(NativeTimer& timer, int milliseconds);
void stop(NativeTimer& timer);

} // namespace toolkit

} // namespace platform
