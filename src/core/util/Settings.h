#pragma once
// The user defaults: string keys with text or boolean values.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

class Settings {
public:
    virtual ~Settings() = default;
    virtual std::optional<std::string> string(std::string_view key) const = 0;
    virtual std::optional<bool> boolean(std::string_view key) const = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
    virtual void setBool(std::string_view key, bool value) = 0;
    virtual void remove(std::string_view key) = 0;
};

// In-memory defaults for tests and for runs without a settings store.
class MemorySettings final : public Settings {
public:
    std::optional<std::string> string(std::string_view key) const override;
    std::optional<bool> boolean(std::string_view key) const override;
    void setString(std::string_view key, std::string_view value) override;
    void setBool(std::string_view key, bool value) override;
    void remove(std::string_view key) override;

private:
    std::map<std::string, std::string, std::less<>> strings_;
    std::map<std::string, bool, std::less<>> bools_;
};

}  // namespace orv
