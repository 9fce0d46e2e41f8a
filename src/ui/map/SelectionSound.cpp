#include "ui/map/SelectionSound.h"

#include "core/app/SelectionSound.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QUrl>

namespace orv {

namespace {

QSoundEffect* selectionSound() {
    static QSoundEffect* sound = []() -> QSoundEffect* {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        if (folder.isEmpty() || !QDir().mkpath(folder))
            return nullptr;
        const QString path = folder + QStringLiteral("/selectionSound.wav");
        const std::string wav = makeSelectionSoundWav();
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(wav.data(), static_cast<qint64>(wav.size())) != static_cast<qint64>(wav.size()))
            return nullptr;
        file.close();
        auto* effect = new QSoundEffect(QCoreApplication::instance());
        effect->setSource(QUrl::fromLocalFile(path));
        effect->setVolume(0.25f);
        return effect;
    }();
    return sound;
}

}  // namespace

void playSelectionSound() {
    if (QSoundEffect* sound = selectionSound()) {
        // From the start, also when the last one is still ringing.
        sound->stop();
        sound->play();
    }
}

}  // namespace orv
