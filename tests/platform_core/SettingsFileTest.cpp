// Settings files are read only when they are ordinary files: anything else in the place of one
// starts the program at once with the defaults, says why, and is never written to.
#include "platform_core/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace bf;

namespace {

struct OddSettingsCase {
    const char* name;
    bool (*make)(const QString& path);
    const char* reason;
};

void PrintTo(const OddSettingsCase& c, std::ostream* os) {
    *os << c.name;
}

const OddSettingsCase OddSettingsCases[] = {
    {"Fifo", [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0666) == 0; },
     "Это не обычный файл"},
    {"LinkToAnEndlessDevice", [](const QString& p) { return QFile::link("/dev/zero", p); },
     "Это не обычный файл"},
    {"Folder", [](const QString& p) { return QDir().mkdir(p); }, "Это папка"},
};

class OddSettings : public testing::TestWithParam<OddSettingsCase> {};

TEST_P(OddSettings, AreNeverReadNorWrittenAndTheDefaultsHold) {
    QTemporaryDir dir;
    const QString path = dir.filePath("game.conf");
    ASSERT_TRUE(GetParam().make(path));
    ::alarm(20); // an open that blocks ends the test instead of hanging it
    QString problem;
    const auto settings = openSettingsFile(path, problem);
    EXPECT_EQ(settings->value("volume", 42).toInt(), 42);
    settings->setValue("volume", 7); // kept for the run only
    settings->sync();
    EXPECT_EQ(settings->value("volume").toInt(), 7);
    ::alarm(0);
    EXPECT_EQ(problem, "Файл настроек " + path + " не прочитан: " + GetParam().reason +
                           ". Настройки — по умолчанию, и до конца работы они не сохраняются.");
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_FALSE(S_ISREG(st.st_mode)); // still what it was
    EXPECT_EQ(QDir(dir.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"game.conf"});
}

INSTANTIATE_TEST_SUITE_P(SettingsFile, OddSettings, testing::ValuesIn(OddSettingsCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsFile, AnOrdinaryFileOrNoneIsReadAndWritten) {
    QTemporaryDir dir;
    const QString path = dir.filePath("sub/game.conf");
    QString problem;
    openSettingsFile(path, problem)->setValue("volume", 7);
    EXPECT_EQ(openSettingsFile(path, problem)->value("volume").toInt(), 7);
    EXPECT_TRUE(problem.isEmpty());
}

} // namespace
