#pragma once
// The confirmation every travel calculator sounds when it adds a time to a campaign's date: one
// sound made on first use and shared by all their windows; a quick second press restarts it.
// Silent where nothing can play.

namespace orv {

void playTravelTimeSound();

}  // namespace orv
