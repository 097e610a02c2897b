// SHA-256 through libcrypto, which uses the processor's SHA instructions where it has them: a
// save hashes its files' old and new bytes, and that, not the disk, was most of its time. Qt's
// own SHA-256, the same hash at an eighth of the speed, where libcrypto's is not to be had (a
// configuration that loads no provider).
#include "world/ContentHash.h"

#include <QCryptographicHash>
#include <openssl/evp.h>

namespace bf {

QByteArray contentHash(QByteArrayView bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), std::size_t(bytes.size()), digest, &size, EVP_sha256(), nullptr) !=
        1)
        return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    return QByteArray(reinterpret_cast<const char*>(digest), qsizetype(size)).toHex();
}

} // namespace bf
