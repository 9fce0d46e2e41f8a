/*
 * Reads and writes text and boolean settings through one QSettings object, either the
 * application's store or a given ini file. A missing value, or one of the wrong type, reads as
 * nullopt.
 */
#include "ui/app/QtSettings.h"

namespace orv {

namespace {
// The length is passed along because a string_view need not end in a null character.
QString key(std::string_view k) { return QString::fromUtf8(k.data(), static_cast<qsizetype>(k.size())); }
}  // namespace

QtSettings::QtSettings() : settings_(std::make_unique<QSettings>()) {}
QtSettings::QtSettings(const QString& iniFile) : settings_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {}

std::optional<std::string> QtSettings::string(std::string_view k) const {
    const QVariant v = settings_->value(key(k));
    // A stored bool is refused, not turned into "true". From an ini file it arrives as text and is
    // returned.
    if (!v.isValid() || v.typeId() == QMetaType::Bool) return std::nullopt;
    return v.toString().toStdString();
}

std::optional<bool> QtSettings::boolean(std::string_view k) const {
    const QVariant v = settings_->value(key(k));
    if (!v.isValid()) return std::nullopt;
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    // Ini files give every value back as text.
    const QString text = v.toString();
    if (text == QLatin1String("true")) return true;
    if (text == QLatin1String("false")) return false;
    // Other text, such as "1" or "True", is not a boolean.
    return std::nullopt;
}

void QtSettings::setString(std::string_view k, std::string_view value) {
    settings_->setValue(key(k), QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())));
}

void QtSettings::setBool(std::string_view k, bool value) { settings_->setValue(key(k), value); }

void QtSettings::remove(std::string_view k) { settings_->remove(key(k)); }

void QtSettings::sync() { settings_->sync(); }

}  // namespace orv
