// The game's other programs, found and started behind a seam that tests answer.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <optional>

namespace bf {

class Programs {
public:
    virtual ~Programs() = default;
    // The path of the program called `name`, or empty when it is not installed.
    virtual QString find(const QString& name) const = 0;
    // Starts the program as a process of its own, which goes on after this one ends; the
    // system's reason when it could not be started.
    virtual std::optional<QString> start(const QString& path, const QStringList& arguments) = 0;
};

// Looks in the given folders in order, then on PATH; a file counts only when it may be run.
class SystemPrograms : public Programs {
public:
    // The started programs get `environment`.
    explicit SystemPrograms(QStringList folders, QProcessEnvironment environment =
                                                     QProcessEnvironment::systemEnvironment());
    QString find(const QString& name) const override;
    std::optional<QString> start(const QString& path, const QStringList& arguments) override;

private:
    QStringList folders_;
    QProcessEnvironment environment_;
};

} // namespace bf
