// Text to integer with the rules and the message that map files and labels rely on.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>

namespace bf {

// Leading blanks, an optional sign, then decimal digits or '$' / '0x' and hex digits; the value
// must fit a signed 32-bit integer and nothing may follow it. Otherwise throws EConvertError
// "'<text>' is not a valid integer value".
std::int32_t StrToInt(QByteArrayView text);

// The same rules without the exception.
bool TryStrToInt(QByteArrayView text, std::int32_t& value);

} // namespace bf
