// The failures the game's handlers raise and the application reports in its error box.
#pragma once

#include <QDir>
#include <QString>
#include <exception>

namespace bf {

// Base of every failure the game reports by message. The message is display text.
class Exception : public std::exception {
public:
    explicit Exception(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}
    const QString& message() const { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

// "'%s' is not a valid integer value"
class EConvertError : public Exception {
    using Exception::Exception;
};

// "Cannot open file %s"
class EFOpenError : public Exception {
public:
    using Exception::Exception;
    // The error for a file that exists or not but cannot be opened, naming it as the OS does.
    static EFOpenError forFile(const QString& path) {
        return EFOpenError(
            QStringLiteral("Cannot open file %1").arg(QDir::toNativeSeparators(path)));
    }
};

// "Stream read error": a file that opened but could not be read to its end.
class EReadError : public Exception {
public:
    EReadError() : Exception(QStringLiteral("Stream read error")) {}
};

// "List index out of bounds (%d)"
class EStringListError : public Exception {
public:
    using Exception::Exception;
    static EStringListError outOfBounds(int index) {
        return EStringListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    }
};

// "Bitmap image is not valid"
class EInvalidGraphic : public Exception {
    using Exception::Exception;
};

} // namespace bf
