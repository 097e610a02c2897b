// The system's words through strerror, and a table of the same in Russian.
#include "platform_core/SystemReasons.h"

#include <QHash>
#include <cerrno>
#include <cstring>

namespace bf {

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString notRegularFileReason() {
    return QStringLiteral("Not a regular file");
}

QString russianReason(const QString& reason) {
    // Keyed by the system's own words, so that a reason passed on as text is still recognised.
    static const QHash<QString, QString> russian = [] {
        const struct {
            int error;
            const char* text;
        } table[] = {
            {EACCES, "Доступ запрещён"},
            {EPERM, "Операция не позволена"},
            {ENOENT, "Нет такого файла или папки"},
            {EISDIR, "Это папка"},
            {ENOTDIR, "Это не папка"},
            {EROFS, "Файловая система только для чтения"},
            {ENOSPC, "На диске не осталось места"},
            {EDQUOT, "Превышена дисковая квота"},
            {EFBIG, "Файл слишком велик"},
            {EIO, "Ошибка ввода-вывода"},
            {ENAMETOOLONG, "Слишком длинное имя файла"},
            {ELOOP, "Слишком много символических ссылок подряд"},
            {ETXTBSY, "Файл занят"},
            {EBUSY, "Устройство или ресурс заняты"},
            {EEXIST, "Файл уже есть"},
            {EMFILE, "Открыто слишком много файлов"},
            {ENFILE, "В системе открыто слишком много файлов"},
            {ENXIO, "Нет такого устройства или адреса"},
            {ENODEV, "Нет такого устройства"},
            {EAGAIN, "Ресурс временно недоступен"},
            {EXDEV, "Файлы на разных устройствах"},
            {ENOMEM, "Не хватает памяти"},
            {EINVAL, "Недопустимый аргумент"},
            {EOPNOTSUPP, "Операция не поддерживается"},
            {ESTALE, "Файл на сетевом диске больше недоступен"},
        };
        QHash<QString, QString> words;
        for (const auto& entry : table)
            words.insert(systemReason(entry.error), QString::fromUtf8(entry.text));
        words.insert(notRegularFileReason(), QStringLiteral("Это не обычный файл"));
        return words;
    }();
    return russian.value(reason, reason);
}

} // namespace bf
