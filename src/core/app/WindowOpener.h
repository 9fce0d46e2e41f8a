#pragma once
// The open-window action: opens a window by its typed id, with a value when the window takes
// one; at most one window per (identifier, value), raised when opened again. The UI's window
// registry implements it; core flows and commands open windows through it.

#include "core/app/WindowId.h"
#include "core/app/WindowValue.h"

#include <string_view>
#include <type_traits>

namespace orv {

class WindowOpener {
public:
    virtual ~WindowOpener() = default;

    // A window without a value; for a window that takes one, a further window without it.
    template <class T>
    void open(WindowId<T> id) {
        openWindow(id.identifier, nullptr);
    }
    // `value` must have the id's value type exactly.
    template <class T, class V>
    void open(WindowId<T> id, const V& value) {
        static_assert(!std::is_void_v<T>, "this window takes no value");
        static_assert(std::is_same_v<T, V>, "the value's type is not the one this window takes");
        const WindowValue typed = WindowValue::of(value);
        openWindow(id.identifier, &typed);
    }

protected:
    virtual void openWindow(std::string_view identifier, const WindowValue* value) = 0;
};

}  // namespace orv
