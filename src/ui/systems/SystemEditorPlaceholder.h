#pragma once
// Stands where the system editor goes on the Systems tool's stack until the editor is built.

#include <QWidget>

#include "core/systems/EditRoute.h"

namespace orv {

class NavigationHeader;

class SystemEditorPlaceholder : public QWidget {
    Q_OBJECT
public:
    explicit SystemEditorPlaceholder(EditRoute route, QWidget* parent = nullptr);
    const EditRoute& route() const { return route_; }
    NavigationHeader* header() const { return header_; }

Q_SIGNALS:
    void backRequested();

private:
    EditRoute route_;
    NavigationHeader* header_;
};

}  // namespace orv
