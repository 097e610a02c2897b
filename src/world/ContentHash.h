// The hash that tells whether a file holds exactly the bytes a commit's journal names: SHA-256,
// in lower-case hex, as journals already on the disk have it.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace bf {

QByteArray contentHash(QByteArrayView bytes);

} // namespace bf
