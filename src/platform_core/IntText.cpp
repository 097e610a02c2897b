// Hand-written parser: the accepted forms are the game's own, not the C library's.
#include "platform_core/IntText.h"

#include "platform_core/Cp1251.h"
#include "platform_core/Exception.h"

namespace bf {

namespace {

// The value of one digit, or -1 for a character that is none, on which TryStrToInt refuses the
// whole text; so a trailing blank fails too.
int digitValue(char c, bool hex) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (!hex)
        return -1;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

bool TryStrToInt(QByteArrayView text, std::int32_t& value) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    bool hex = false;
    if (i < n && text[i] == '$') {
        hex = true;
        ++i;
    } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    // Nothing left after the blanks, sign and prefix: "", "-" and "$" all fail here.
    if (i == n)
        return false;
    // The negative side reaches one further: "-2147483648" passes, "2147483648" does not. Hex
    // keeps the same limits, so "$FFFFFFFF" is refused, not wrapped to -1.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t magnitude = 0;
    for (; i < n; ++i) {
        const int d = digitValue(text[i], hex);
        if (d < 0)
            return false;
        magnitude = magnitude * (hex ? 16 : 10) + d;
        // Checked at each digit, so the 64-bit magnitude cannot overflow however long the text is.
        if (magnitude > limit)
            return false;
    }
    // Written only on success: a refused text leaves the caller's value as it was.
    value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    return true;
}

std::int32_t StrToInt(QByteArrayView text) {
    std::int32_t value = 0;
    if (!TryStrToInt(text, value))
        throw EConvertError(
            QStringLiteral("'%1' is not a valid integer value").arg(fromCp1251(text)));
    return value;
}

} // namespace bf
