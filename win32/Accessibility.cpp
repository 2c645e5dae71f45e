/*
 * Makes accessibility clients read a chosen name for a control by subclassing the control's
 * window. When WM_GETOBJECT asks for the client area, the subclass procedure has the system create
 * the standard accessible object, wraps it in one that replaces the name, and answers with the
 * wrapper. The system functions come from a table filled at the first such request; if that fails,
 * or no standard object can be created, the message takes the control's usual path. The wrapper
 * owns the standard object, and its reference count decides when both are let go.
 */
#include "win32/Accessibility.h"

#include <commctrl.h>
#include <initguid.h>
#include <oleacc.h>

#include <new>

namespace dentaku::win32 {

namespace {

// The accessibility libraries, loaded when a client first asks for an object rather than at
// start-up: most runs never meet a screen reader, and loading them would add to every start.
struct AccessibilityLibraries {
    decltype(&CreateStdAccessibleObject) createStandardObject = nullptr;
    decltype(&LresultFromObject) lresultFromObject = nullptr;
    decltype(&SysAllocString) allocateString = nullptr;

    // The libraries' functions, or nullptr where one cannot be had.
    static const AccessibilityLibraries* Get() {
        // Initialised once, even if several threads arrive together. A failed load is kept too, so
        // later requests do not try again.
        static const AccessibilityLibraries libraries = Load();
        // Load fills the whole table or returns an empty one, so testing one pointer answers for
        // all three.
        return libraries.allocateString ? &libraries : nullptr;
    }

private:
    template <class Function>
    static bool Resolve(HMODULE library, const char* name, Function*& function) {
        const FARPROC address = library ? GetProcAddress(library, name) : nullptr;
        if (!address)
            return false;
        // GetProcAddress gives every function one type; this is its real one. void (*)() is the
        // type that converts to any other function type without a warning.
        function = reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(address));
        return true;
    }

    static AccessibilityLibraries Load() {
        const HMODULE oleacc = LoadLibraryW(L"oleacc.dll");
        const HMODULE oleaut32 = LoadLibraryW(L"oleaut32.dll");
        AccessibilityLibraries libraries;
        if (!Resolve(oleacc, "CreateStdAccessibleObject", libraries.createStandardObject) ||
            !Resolve(oleacc, "LresultFromObject", libraries.lresultFromObject) ||
            !Resolve(oleaut32, "SysAllocString", libraries.allocateString))
            return {};
        return libraries;
    }
};

// The control's standard accessible object with its own name in place of the derived one;
// everything else is the standard object's.
class NamedAccessible final : public IAccessible {
public:
    // Takes over the caller's reference to `standard`, so there is no AddRef here; the destructor
    // gives it back.
    NamedAccessible(IAccessible* standard, const wchar_t* name)
        : standard_(standard), name_(name) {}

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        // These three must yield the wrapper: handing out the standard object for them would bring
        // the derived name back.
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IAccessible) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        return standard_->QueryInterface(iid, object);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count is copied because it is still needed after the object, and references_ with
        // it, is gone.
        const ULONG left = --references_;
        if (left == 0)
            delete this;
        return left;
    }

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        return standard_->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return standard_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override {
        return standard_->GetIDsOfNames(iid, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags,
                                     DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                     UINT* argumentError) override {
        return standard_->Invoke(id, iid, locale, flags, parameters, result, exception,
                                 argumentError);
    }

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        // CHILDID_SELF in a VT_I4 means the control itself; any other child keeps the name that
        // the standard object gives. Get() is not null here, since AnswerWithName creates a
        // wrapper only after obtaining the table, which then stays in place.
        if (child.vt != VT_I4 || child.lVal != CHILDID_SELF)
            return standard_->get_accName(child, name);
        *name = AccessibilityLibraries::Get()->allocateString(name_);
        // The caller frees the string, which is why each call allocates a new one; null means that
        // memory ran out.
        return *name ? S_OK : E_OUTOFMEMORY;
    }
    // IAccessible's methods are pure virtual, so even the unchanged ones need a forwarding
    // override; without one the class would be abstract and could not be created.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return standard_->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        return standard_->get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        return standard_->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return standard_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        return standard_->get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        return standard_->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        return standard_->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return standard_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return standard_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
        return standard_->get_accFocus(child);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
        return standard_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return standard_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
        return standard_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override {
        return standard_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override {
        return standard_->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return standard_->accDoDefaultAction(child);
    }
    // name_ is untouched, so get_accName goes on returning it for the control itself whatever the
    // standard object does with this call.
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return standard_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return standard_->put_accValue(child, value);
    }

private:
    ~NamedAccessible() { standard_->Release(); }

    IAccessible* standard_;
    const wchar_t* name_;
    // Starts at one for the creator, which drops it in AnswerWithName once the client's reference
    // has been made.
    ULONG references_ = 1;
};

// Answers the accessibility clients' WM_GETOBJECT for the control's client area with the named
// object; `data` is the name.
LRESULT CALLBACK AnswerWithName(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                DWORD_PTR data) {
    const AccessibilityLibraries* libraries = nullptr;
    // The cast keeps the low 32 bits: OBJID_CLIENT is the negative LONG 0xFFFFFFFC (-4), and a
    // 64-bit lParam may carry it without its sign. Get() comes last so that other messages do not
    // load the libraries.
    if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT &&
        (libraries = AccessibilityLibraries::Get()) != nullptr) {
        IAccessible* standard = nullptr;
        if (SUCCEEDED(libraries->createStandardObject(control, OBJID_CLIENT, IID_IAccessible,
                                                      reinterpret_cast<void**>(&standard)))) {
            // An allocation failure must come back as null, because an exception must not unwind
            // through Windows' frames.
            auto* named = new (std::nothrow)
                NamedAccessible(standard, reinterpret_cast<const wchar_t*>(data));
            if (!named) {
                // No wrapper took over the standard object, so its reference is given back here.
                standard->Release();
                return 0;
            }
            // LresultFromObject takes a reference of its own when it succeeds, so the Release
            // after it leaves the object to the client; when it fails, that Release deletes the
            // wrapper, which in turn releases the standard object.
            const LRESULT result = libraries->lresultFromObject(IID_IAccessible, wParam, named);
            named->Release();
            return result;
        }
    } else if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(control, &AnswerWithName, 0);
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

} // namespace

// Procedure and id together identify a subclass: a second call for the same control replaces the
// name, and the paste subclass, which also uses id 0, stays separate.
void SetAccessibleName(HWND control, const wchar_t* name) {
    SetWindowSubclass(control, &AnswerWithName, 0, reinterpret_cast<DWORD_PTR>(name));
}

} // namespace dentaku::win32
