/*
 * Plays one sound effect, built on the first call and kept from then on, from its start.
 */
#include "ui/travel/TravelTimeSound.h"

#include "core/travel/TravelTimeSound.h"
#include "ui/app/CodedSound.h"

#include <QString>

namespace orv {

void playTravelTimeSound() {
    static QSoundEffect* const sound =
        soundEffectFromWav(QStringLiteral("travelTimeSound.wav"), makeTravelTimeSoundWav(), 0.3f);
    playFromStart(sound);
}

}  // namespace orv
