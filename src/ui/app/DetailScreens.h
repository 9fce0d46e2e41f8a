#pragma once
// The tool screens of the main window's detail area, registered by destination. A destination
// without a screen shows the placeholder titled with the tool's name.

#include "core/app/Destination.h"

#include <QString>
#include <functional>
#include <map>

class QWidget;

namespace orv {

class DetailScreens {
public:
    // Builds a fresh screen; for `faction` the destination carries the record.
    using Factory = std::function<QWidget*(const Destination& destination)>;

    void registerScreen(Destination::Kind kind, Factory factory) { factories_[kind] = std::move(factory); }

    // A fresh screen for `destination`, or for none the "Nothing Selected" placeholder.
    QWidget* build(const std::optional<Destination>& destination) const;

    // The tool's name for its placeholder ("Star Map", "New Faction", …).
    static QString toolName(const Destination& destination);

private:
    std::map<Destination::Kind, Factory> factories_;
};

}  // namespace orv
