// Every file the game opens in its data folder, by what it is, and where the tests find it.
#pragma once

#include <QString>
#include <QStringList>
#include <cctype>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

// Readable names in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << text.toStdString();
}

namespace bf::test {

inline QString dataFile(const QString& name) {
    return QStringLiteral(BF_SOURCE_DIR "/data/") + name;
}

// Terrain tiles, drawn opaque.
inline const QStringList kTextures = {"texture1.bmp", "texture2.bmp", "texture3.bmp",
                                      "texture4.bmp", "texture5.bmp", "texture6.bmp"};

// Character tiles, player tiles, weapon and marker: drawn with pure black as transparent.
inline const QStringList kSprites = {
    "chuvak11.bmp", "chuvak12.bmp", "chuvak13.bmp", "chuvak14.bmp", "chuvak21.bmp", "chuvak22.bmp",
    "chuvak23.bmp", "chuvak24.bmp", "chuvak31.bmp", "chuvak41.bmp", "chuvak51.bmp", "chuvak52.bmp",
    "chuvak53.bmp", "chuvak54.bmp", "chuvak61.bmp", "chuvak71.bmp", "hero1.bmp",    "hero2.bmp",
    "hero3.bmp",    "hero4.bmp",    "hero5.bmp",    "hero6.bmp",    "hero7.bmp",    "hero8.bmp",
    "gun0.bmp",     "krestik.bmp"};

// Pictures of the inspection panel, shown stretched.
inline const QStringList kPictures = {"stena.bmp",   "konoplya.bmp", "krov.bmp",   "kaka.bmp",
                                      "gop.bmp",     "botan.bmp",    "nefor.bmp",  "reper.bmp",
                                      "uchilka.bmp", "nark.bmp",     "bariga.bmp", "strannik.bmp"};

inline const QStringList kSounds = {"gop.wav",
                                    "botan.wav",
                                    "nefor.wav",
                                    "reper.wav",
                                    "uchilka.wav",
                                    "nark.wav",
                                    "bariga.wav",
                                    "strannik.wav",
                                    "sounds/step_sound.wav",
                                    "sounds/nahui.wav",
                                    "sounds/eblya.wav",
                                    "sounds/postoi.wav",
                                    "soundtracks/gop-mochim.wav"};

inline const QStringList kHeroMenus = {"menu1.txt", "menu2.txt", "menu3.txt", "menu4.txt",
                                       "menu5.txt", "menu6.txt", "menu7.txt", "menu8.txt"};
inline const QStringList kTerrainMenus = {"menu_t1.txt", "menu_t2.txt", "menu_t3.txt"};

// "sounds/step_sound.wav" → "sounds_step_sound_wav", for parameterised test names.
inline std::string testNameOf(const QString& file) {
    std::string name = file.toStdString();
    for (char& c : name) {
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
}

inline std::string fileTestName(const ::testing::TestParamInfo<QString>& info) {
    return testNameOf(info.param);
}

inline QStringList allDataFiles() {
    return kTextures + kSprites + kPictures + kSounds + kHeroMenus + kTerrainMenus;
}

} // namespace bf::test
