// The benchmarks' window, files and bare file helpers.
#include "Fixture.h"

#include "world/HeroesFile.h"
#include "world/TerritoryFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QWindow>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace bf::bench {

// The form is made in the body, once dialogs, sound and world exist; declared last, it is also
// destroyed first, so what it refers to outlives it.
GameWindow::GameWindow(StepPacer* pacer) {
    form = std::make_unique<TForm1>(*world, FormSeams{dialogs, sound, dataDir(), pacer});
    form->FormCreate();
    form->show();
    // Painting needs a window the platform has exposed, as the game's is.
    while (!form->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

QString sourcePath(const QString& relative) {
    return QStringLiteral(BF_SOURCE_DIR "/") + relative;
}

QString dataDir() {
    return sourcePath(QStringLiteral("data/"));
}

const QTemporaryDir& scratch() {
    static const QTemporaryDir dir;
    return dir;
}

QByteArray worstTerritory() {
    QByteArray bytes;
    // One line per x, one character per y. Codes stay within '0' to '5': column 0 gives 0, 3, 0, 3
    // and column 1 gives 1, 4, 1, 4.
    for (int x = 0; x < MapWidth; ++x) {
        for (int y = 0; y < MapHeight; ++y)
            bytes += char('0' + (x * 7 + y * 3) % 6);
        bytes += "\r\n";
    }
    return bytes;
}

QByteArray worstHeroes() {
    // 16 values and 15 commas in 58 characters: the longest line the reader takes whole.
    const QByteArray line = "55,-12345,12345,-1234,1234,-12,12,-12,12,55,-1,2,-3,4,-5,6\r\n";
    // Stops the build when the reader's limit changes, as the line above would then no longer be
    // the longest one taken whole.
    static_assert(HeroesLineRoom == 59);
    QByteArray bytes;
    bytes.reserve(MapWidth * GridHeight * line.size());
    for (int n = 0; n < MapWidth * GridHeight; ++n)
        bytes += line;
    return bytes;
}

QString writeScratch(const QString& name, const QByteArray& bytes) {
    const QString path = scratch().filePath(name);
    QFile file(path);
    // A short write counts as a failure too. On return the QFile destructor flushes and closes, so
    // the caller can open the path at once.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
    return path;
}

const QString& groundTerritoryFile() {
    // If the write throws, the static stays unset and the next call tries again.
    static const QString path =
        writeScratch(QStringLiteral("ground-territory.txt"), groundTerritory());
    return path;
}

std::vector<char> readBare(const char* path) {
    std::vector<char> bytes;
    const int fd = ::open(path, O_RDONLY);
    if (fd < 0)
        return bytes;
    // The file's size first, so the bytes go straight into one buffer of that size.
    struct stat info {};
    // An empty file or a failed fstat leaves no bytes, the same result as a file that cannot be
    // opened.
    if (::fstat(fd, &info) == 0 && info.st_size > 0)
        bytes.resize(std::size_t(info.st_size));
    std::size_t got = 0;
    // One read may return less than asked for, so each goes on where the last ended, until the
    // buffer is full or read gives 0 (end of file) or -1.
    for (ssize_t n;
         got < bytes.size() && (n = ::read(fd, bytes.data() + got, bytes.size() - got)) > 0;)
        got += std::size_t(n);
    // Drops the zero-filled tail if fewer bytes came than fstat promised.
    bytes.resize(got);
    ::close(fd);
    return bytes;
}

} // namespace bf::bench
