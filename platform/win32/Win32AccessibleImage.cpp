// SPDX-License-Identifier: MIT

// The image control as a screen reader meets it through MSAA: the system's own object for its
// client area, but a graphic, named by the window's text and described by the image's
// description.

#include "platform/Control.h"
#include "platform/win32/Win32Native.h"
#include "platform/win32/Win32ScreenReaderLibraries.h"

#include <atomic>

namespace platform {

namespace {

// MSAA means the object itself by an integer variant holding CHILDID_SELF, which is 0. Anything
// else, such as VT_I4 with 3 or a VT_EMPTY variant, is left to the standard object, which accepts
// or refuses it in its own way.
bool isSelf(const VARIANT& child)
{
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// An object exists only once the libraries are loaded.
HRESULT answer(const std::string& text, BSTR* result)
{
    if (!result)
        return E_POINTER;
    // The length is passed in UTF-16 units, so the copy does not depend on a terminator. An empty
    // text still gives an allocated string of length 0, so null below means that the allocation
    // failed. The caller owns the string and frees it.
    const std::wstring wide = toUtf16(text);
    *result = screenReaderLibraries()->sysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
    return *result ? S_OK : E_OUTOFMEMORY;
}

// Everything but the role, the name and the description is the standard object's. It holds
// the window, not the control: a screen reader may keep it after the control has gone.
class AccessibleImage final : public IAccessible, public IOleWindow {
public:
    // Takes over the caller's reference to the standard object: it is not counted again here, and
    // the destructor releases it.
    AccessibleImage(HWND window, IAccessible* standard)
        : m_window(window)
        , m_standard(standard)
    {
    }
    // A copy would release the same standard object a second time.
    AccessibleImage(const AccessibleImage&) = delete;
    AccessibleImage& operator=(const AccessibleImage&) = delete;

    // IUnknown is reached through the IAccessible base each time, as COM tells objects apart by
    // comparing that pointer. Interfaces not listed are refused rather than asked of the standard
    // object, whose pointer would lead past the answers given here.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        if (!object)
            return E_POINTER;
        if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible))
            *object = static_cast<IAccessible*>(this);
        else if (id == __uuidof(IOleWindow))
            *object = static_cast<IOleWindow*>(this);
        else {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        // The pointer handed out carries its own reference, which the caller releases.
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // The count is kept in a local, as the member is gone after the delete. The decrement is
        // atomic, so just one caller can see it reach 0.
        const ULONG left = --m_references;
        if (left == 0)
            delete this;
        return left;
    }

    // Screen readers call IAccessible's methods themselves; there is no type information.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override
    {
        if (!count)
            return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(
        DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        if (!isSelf(child))
            return m_standard->get_accName(child, name);
        // The window may have been destroyed while a screen reader still holds this object; the
        // error tells it that the object is dead.
        if (!IsWindow(m_window))
            return RPC_E_DISCONNECTED;
        return answer(windowText(m_window), name);
    }
    // The role is a constant, so unlike the name and the description it needs no living window.
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        if (!isSelf(child))
            return m_standard->get_accRole(child, role);
        if (!role)
            return E_POINTER;
        role->vt = VT_I4;
        role->lVal = ROLE_SYSTEM_GRAPHIC;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override
    {
        if (!isSelf(child))
            return m_standard->get_accDescription(child, description);
        if (!IsWindow(m_window))
            return RPC_E_DISCONNECTED;
        // Looked up at each call, never cached. The user data holds a Control pointer, stored
        // after the window is made, and must be read back as that same type; it is null before
        // that.
        const auto* control = reinterpret_cast<const Control*>(GetWindowLongPtrW(m_window, GWLP_USERDATA));
        if (!control)
            return RPC_E_DISCONNECTED;
        // Read at the time of the request, so a reader that reacts to
        // EVENT_OBJECT_DESCRIPTIONCHANGE gets the current text.
        return answer(control->accessibleDescription(), description);
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override
    {
        return m_standard->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override
    {
        return m_standard->get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override
    {
        return m_standard->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        return m_standard->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        return m_standard->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override
    {
        return m_standard->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override
    {
        return m_standard->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override
    {
        return m_standard->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focused) override
    {
        return m_standard->get_accFocus(focused);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selected) override
    {
        return m_standard->get_accSelection(selected);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override
    {
        return m_standard->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long how, VARIANT child) override
    {
        return m_standard->accSelect(how, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(
        long* left, long* top, long* width, long* height, VARIANT child) override
    {
        return m_standard->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override
    {
        return m_standard->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override
    {
        return m_standard->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        return m_standard->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override
    {
        return m_standard->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override
    {
        return m_standard->put_accValue(child, value);
    }

    // Lets a client get from the object back to its window. The handle is given as it was stored,
    // even if the window has gone since.
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override
    {
        if (!window)
            return E_POINTER;
        *window = m_window;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

private:
    // Private, so that the object can end only through Release and cannot be made on the stack.
    ~AccessibleImage() { m_standard->Release(); }

    // Starts at 1 for the creator, which has to call Release once.
    std::atomic<ULONG> m_references { 1 };
    HWND m_window;
    IAccessible* m_standard;
};

} // namespace

// Answers WM_GETOBJECT, whose wParam and lParam are the flags and the object id. 0 means that no
// object is offered.
LRESULT accessibleImage(HWND window, WPARAM flags, LPARAM objectId)
{
    // Only the low 32 bits count: OBJID_CLIENT is -4, which may arrive in a 64-bit LPARAM as
    // 0x00000000FFFFFFFC or sign-extended as 0xFFFFFFFFFFFFFFFC. Both become 0xFFFFFFFC here.
    if (static_cast<DWORD>(objectId) != static_cast<DWORD>(OBJID_CLIENT))
        return 0;
    const ScreenReaderLibraries* libraries = screenReaderLibraries();
    if (!libraries)
        return 0;
    // Handing the object over marshals it, which needs COM on this thread: from the first
    // request until the application ends.
    NativeApplication& running = application();
    // One success is remembered, and destroyNative balances it with one coUninitialize. After a
    // failure the flag stays false, so the next request tries again.
    if (!running.comInitialized)
        running.comInitialized = SUCCEEDED(libraries->coInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    IAccessible* standard = nullptr;
    if (FAILED(libraries->createStdAccessibleObject(
            window, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&standard))))
        return 0;
    auto* image = new AccessibleImage(window, standard);
    const LRESULT result
        = libraries->lresultFromObject(__uuidof(IAccessible), flags, static_cast<IAccessible*>(image));
    // Drops the creator's reference. On success the reference taken by lresultFromObject keeps the
    // object alive for the client; on failure the count goes from 1 to 0, which deletes it and
    // releases the standard object too.
    image->Release();
    // On failure the system's own object for the window answers instead.
    return result > 0 ? result : 0;
}

} // namespace platform
