#pragma once
// The user defaults kept with QSettings.

#include "core/util/Settings.h"

#include <QSettings>
#include <memory>

namespace orv {

class QtSettings final : public Settings {
public:
    QtSettings();  // the application's own settings store
    explicit QtSettings(const QString& iniFile);

    std::optional<std::string> string(std::string_view key) const override;
    std::optional<bool> boolean(std::string_view key) const override;
    void setString(std::string_view key, std::string_view value) override;
    void setBool(std::string_view key, bool value) override;
    void remove(std::string_view key) override;
    void sync();

private:
    std::unique_ptr<QSettings> settings_;
};

}  // namespace orv
