#pragma once
// The sound of a system selected by click: made on first use and kept for the run; silent when
// it cannot be prepared (no cache folder, no audio device).

namespace orv {

void playSelectionSound();

}  // namespace orv
