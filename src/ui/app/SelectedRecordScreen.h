#pragma once
// A detail screen that shows the sidebar's selected record (a faction). The main window tells it
// when that record was changed or removed in the open universe while it stays on screen; the
// screen decides how to take it.

namespace orv {

class SelectedRecordScreen {
public:
    virtual ~SelectedRecordScreen() = default;
    virtual void selectedRecordChanged() = 0;
};

}  // namespace orv
