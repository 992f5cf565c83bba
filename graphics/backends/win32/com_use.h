// COM on whatever thread calls the codecs: a scope that makes COM usable and
// undoes only what it did, and an owning pointer to a COM interface.
#ifndef GRAPHICS_BACKENDS_WIN32_COM_USE_H
#define GRAPHICS_BACKENDS_WIN32_COM_USE_H

#include <windows.h>
#include <objbase.h>

// The calling thread may have entered COM already, in either apartment, or
// not at all. S_OK and S_FALSE both count once and are balanced by
// CoUninitialize at the end of the scope; RPC_E_CHANGED_MODE means the thread
// is already in the other apartment, where COM works as it is and nothing is
// to be undone. Any other failure leaves COM unusable.
class ComScope {
public:
    ComScope() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)) {}
    ~ComScope() {
        if (SUCCEEDED(result_)) CoUninitialize();
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;
    bool usable() const { return SUCCEEDED(result_) || result_ == RPC_E_CHANGED_MODE; }

private:
    HRESULT result_;
};

// Owns one reference to a COM interface and releases it.
template <class Interface>
class ComPtr {
public:
    ComPtr() = default;
    ~ComPtr() { reset(); }
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;
    Interface* get() const { return pointer_; }
    Interface* operator->() const { return pointer_; }
    // For functions that hand out a new reference: drops the one held first.
    Interface** receive() {
        reset();
        return &pointer_;
    }
    void reset() {
        if (pointer_) pointer_->Release();
        pointer_ = nullptr;
    }

private:
    Interface* pointer_ = nullptr;
};

#endif
