#pragma once
// The short sounds the application makes in code (the dice, the map's selection "tink"): their
// WAV bytes are written once to the cache folder, where QSoundEffect can play them from.

#include <string>

class QSoundEffect;
class QString;

namespace orv {

// An effect playing `wav` from the cache folder as `fileName`, owned by the application; null
// when the sound cannot be prepared (no cache folder, a failed write). Callers keep it for the run.
QSoundEffect* soundEffectFromWav(const QString& fileName, const std::string& wav, float volume);

// From the start, also when the last one is still ringing; nothing for a null effect.
void playFromStart(QSoundEffect* sound);

}  // namespace orv
