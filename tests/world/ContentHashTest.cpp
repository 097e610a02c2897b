// The journal's hash is SHA-256 in lower-case hex whichever library makes it: journals that an
// earlier build left, hashed by Qt, are still read right.
#include "world/ContentHash.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

using namespace bf;

TEST(ContentHash, IsQtsSha256InHexForEverySizeOfFile) {
    // Empty, shorter than a block, one block and one byte more, and a map file's size.
    for (const qsizetype size : {0, 3, 64, 65, 314904}) {
        QByteArray bytes(size, Qt::Uninitialized);
        for (qsizetype i = 0; i < size; ++i)
            bytes[i] = char(i * 31 + 7);
        EXPECT_EQ(contentHash(bytes),
                  QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex())
            << size;
    }
    EXPECT_EQ(contentHash("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}
