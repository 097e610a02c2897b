// SHA-256 for the commit journal. libcrypto's uses the processor's SHA instructions, about eight
// times Qt's speed, so hashing a save's files takes little of its time; it is loaded at the first
// hash rather than with the program, as mapping it at start cost every start of the game some
// 1.5 MiB of memory. Where it cannot be loaded, Qt's own SHA-256 gives the same hash.
#include "world/ContentHash.h"

#include <QCryptographicHash>
#include <QLibrary>
#include <openssl/evp.h>

namespace bf {

namespace {

struct Libcrypto {
    decltype(&EVP_Digest) digest = nullptr;
    decltype(&EVP_sha256) sha256 = nullptr;
};

// Loaded once, by whichever thread hashes first, and never unloaded.
const Libcrypto& libcrypto() {
    static const Libcrypto loaded = [] {
        QLibrary library(QStringLiteral("crypto"), 3);
        Libcrypto found;
        if (!library.load())
            return found;
        found.digest = reinterpret_cast<decltype(&EVP_Digest)>(library.resolve("EVP_Digest"));
        found.sha256 = reinterpret_cast<decltype(&EVP_sha256)>(library.resolve("EVP_sha256"));
        return found.digest && found.sha256 ? found : Libcrypto();
    }();
    return loaded;
}

} // namespace

QByteArray contentHash(QByteArrayView bytes) {
    const Libcrypto& crypto = libcrypto();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!crypto.digest || crypto.digest(bytes.data(), std::size_t(bytes.size()), digest, &size,
                                        crypto.sha256(), nullptr) != 1)
        return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    return QByteArray(reinterpret_cast<const char*>(digest), qsizetype(size)).toHex();
}

} // namespace bf
