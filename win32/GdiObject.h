#pragma once

#include <windows.h>

#include <utility>

namespace dentaku::win32 {

// Owns a GDI object (a font, say) and deletes it when replaced or destroyed.
template <class Handle> class GdiObject {
public:
    GdiObject() = default;
    explicit GdiObject(Handle handle) : handle_(handle) {}
    ~GdiObject() { Reset(); }
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;
    GdiObject& operator=(GdiObject&& other) noexcept {
        Reset();
        handle_ = std::exchange(other.handle_, nullptr);
        return *this;
    }

    Handle Get() const { return handle_; }

private:
    void Reset() {
        if (handle_)
            DeleteObject(handle_);
        handle_ = nullptr;
    }

    Handle handle_ = nullptr;
};

} // namespace dentaku::win32
