#pragma once
// The value a window is opened with: the value itself (type-erased, for the window's content)
// and its JSON text, which identifies the window among those of the same identifier.

#include "core/util/JsonWriter.h"
#include "core/util/Uuid.h"

#include <any>
#include <string>
#include <type_traits>
#include <utility>

namespace orv {

class WindowValue {
public:
    // Every window value type is coded to JSON; equal values give equal text because the
    // writer sorts keys.
    template <class T>
    static WindowValue of(const T& value) {
        JsonWriter writer(JsonWriter::KeyOrder::Sorted);
        if constexpr (std::is_same_v<T, Uuid>) {
            writer.value(value);
        } else {
            writeJson(writer, value);
        }
        auto text = writer.finish();
        return WindowValue(text ? std::move(*text) : std::string(), value);
    }

    const std::string& key() const { return key_; }
    // The value when it has type T, else nullptr.
    template <class T>
    const T* get() const {
        return std::any_cast<T>(&value_);
    }

private:
    WindowValue(std::string key, std::any value) : key_(std::move(key)), value_(std::move(value)) {}
    std::string key_;
    std::any value_;
};

}  // namespace orv
