// The system's words through strerror, and a table of the same in Russian, translated.
#include "platform_core/SystemReasons.h"

#include <QCoreApplication>
#include <QHash>
#include <cerrno>
#include <cstring>

namespace bf {

// The words follow the process's locale, hence the local 8-bit decoding. They are copied into the
// QString at once, as strerror may reuse its buffer.
QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// No error number stands for this case, so the words are fixed here. russianReason takes its key
// from this same function, so the two cannot drift apart.
QString notRegularFileReason() {
    return QStringLiteral("Not a regular file");
}

// Finds the reason by an exact match of its whole text: systemReason(ENOENT) is found, but the
// same words with a file name added are not and come back unchanged.
QString russianReason(const QString& reason) {
    // Keyed by the system's own words, so that a reason passed on as text is still recognised.
    // Translated as they are looked up, in the run's language.
    static const QHash<QString, const char*> russian = [] {
        // Listed by number because the words differ between systems and locales. The table goes
        // when the lambda returns, but the hash may keep its pointers: they point to string
        // literals, which last as long as the program.
        const struct {
            int error;
            const char* text;
        } table[] = {
            {EACCES, QT_TRANSLATE_NOOP("SystemReasons", "Доступ запрещён")},
            {EPERM, QT_TRANSLATE_NOOP("SystemReasons", "Операция не позволена")},
            {ENOENT, QT_TRANSLATE_NOOP("SystemReasons", "Нет такого файла или папки")},
            {EISDIR, QT_TRANSLATE_NOOP("SystemReasons", "Это папка")},
            {ENOTDIR, QT_TRANSLATE_NOOP("SystemReasons", "Это не папка")},
            {EROFS, QT_TRANSLATE_NOOP("SystemReasons", "Файловая система только для чтения")},
            {ENOSPC, QT_TRANSLATE_NOOP("SystemReasons", "На диске не осталось места")},
            {EDQUOT, QT_TRANSLATE_NOOP("SystemReasons", "Превышена дисковая квота")},
            {EFBIG, QT_TRANSLATE_NOOP("SystemReasons", "Файл слишком велик")},
            {EIO, QT_TRANSLATE_NOOP("SystemReasons", "Ошибка ввода-вывода")},
            {ENAMETOOLONG, QT_TRANSLATE_NOOP("SystemReasons", "Слишком длинное имя файла")},
            {ELOOP,
             QT_TRANSLATE_NOOP("SystemReasons", "Слишком много символических ссылок подряд")},
            {ETXTBSY, QT_TRANSLATE_NOOP("SystemReasons", "Файл занят")},
            {EBUSY, QT_TRANSLATE_NOOP("SystemReasons", "Устройство или ресурс заняты")},
            {EEXIST, QT_TRANSLATE_NOOP("SystemReasons", "Файл уже есть")},
            {EMFILE, QT_TRANSLATE_NOOP("SystemReasons", "Открыто слишком много файлов")},
            {ENFILE, QT_TRANSLATE_NOOP("SystemReasons", "В системе открыто слишком много файлов")},
            {ENXIO, QT_TRANSLATE_NOOP("SystemReasons", "Нет такого устройства или адреса")},
            {ENODEV, QT_TRANSLATE_NOOP("SystemReasons", "Нет такого устройства")},
            {EAGAIN, QT_TRANSLATE_NOOP("SystemReasons", "Ресурс временно недоступен")},
            {EXDEV, QT_TRANSLATE_NOOP("SystemReasons", "Файлы на разных устройствах")},
            {ENOMEM, QT_TRANSLATE_NOOP("SystemReasons", "Не хватает памяти")},
            {EINVAL, QT_TRANSLATE_NOOP("SystemReasons", "Недопустимый аргумент")},
            {EOPNOTSUPP, QT_TRANSLATE_NOOP("SystemReasons", "Операция не поддерживается")},
            {ESTALE, QT_TRANSLATE_NOOP("SystemReasons", "Файл на сетевом диске больше недоступен")},
        };
        // Filled once, at the first call, with the words of the locale in force then; after a
        // later change of locale, systemReason's new words would no longer match these keys.
        QHash<QString, const char*> words;
        for (const auto& entry : table)
            words.insert(systemReason(entry.error), entry.text);
        // Added apart from the table, since this reason has no error number to look up.
        words.insert(notRegularFileReason(),
                     QT_TRANSLATE_NOOP("SystemReasons", "Это не обычный файл"));
        return words;
    }();
    // A null pointer marks a reason not in the hash. For one that is, translate gives the Russian
    // source text itself when no installed translator has it.
    const char* const words = russian.value(reason, nullptr);
    return words ? QCoreApplication::translate("SystemReasons", words) : reason;
}

} // namespace bf
