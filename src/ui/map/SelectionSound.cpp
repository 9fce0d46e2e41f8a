/*
 * A function-local static holds the effect, so the WAV is generated once and later calls only
 * replay it.
 */
#include "ui/map/SelectionSound.h"

#include "core/app/SelectionSound.h"
#include "ui/app/CodedSound.h"

#include <QString>

namespace orv {

void playSelectionSound() {
    static QSoundEffect* const sound =
        soundEffectFromWav(QStringLiteral("selectionSound.wav"), makeSelectionSoundWav(), 0.25f);
    playFromStart(sound);
}

}  // namespace orv
