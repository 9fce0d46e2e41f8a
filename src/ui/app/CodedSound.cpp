/*
 * Writes sound bytes to a file and wraps it in a QSoundEffect, which plays from a URL and not from
 * memory.
 */
#include "ui/app/CodedSound.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QUrl>

namespace orv {

QSoundEffect* soundEffectFromWav(const QString& fileName, const std::string& wav, float volume) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return nullptr;
    const QString path = folder + QLatin1Char('/') + fileName;
    QFile file(path);
    // A short write counts as a failure, so a truncated file is not handed on.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(wav.data(), static_cast<qint64>(wav.size())) != static_cast<qint64>(wav.size()))
        return nullptr;
    // Flushes buffered bytes to disk before the effect reads the file.
    file.close();
    auto* effect = new QSoundEffect(QCoreApplication::instance());
    effect->setSource(QUrl::fromLocalFile(path));
    effect->setVolume(volume);
    return effect;
}

void playFromStart(QSoundEffect* sound) {
    if (!sound)
        return;
    // Rewinds a sound that is still playing.
    sound->stop();
    sound->play();
}

}  // namespace orv
