// Scripted dialogs, a recording sound player and a hand-run clock: the window's seams as tests
// drive them.
#pragma once

#include "platform/Dialogs.h"
#include "platform/PacedProgress.h"
#include "platform/Programs.h"
#include "platform/Sound.h"
#include "platform/StepPacer.h"

#include <QMap>
#include <QStringList>
#include <functional>

namespace bf::test {

class ScriptedDialogs : public Dialogs {
public:
    // Answers for the next file dialogs, in order; an empty name (or an exhausted queue)
    // cancels, as with the real dialogs.
    QStringList fileAnswers;

    QStringList dialogTitles;    // "open:<title>" or "save:<title>"
    QList<FileRequest> requests; // where each of those dialogs was asked to start
    QStringList messages;        // ShowMessage texts
    QStringList exceptions;      // texts of the error box
    QStringList questions;       // texts of the save-changes question
    // Answers to the next save-changes questions, in order; an exhausted queue cancels, as
    // Escape does.
    QList<SaveChoice> saveAnswers;

    // Runs while a ShowMessage box or the error box is "open", as the real boxes run the event
    // loop: a test fires timer ticks here.
    std::function<void(const QString&)> whileOpen;

    std::optional<QString> openFile(const QString& title,
                                    const FileRequest& request = {}) override {
        dialogTitles << QStringLiteral("open:") + title;
        requests << request;
        return next();
    }
    std::optional<QString> saveFile(const QString& title,
                                    const FileRequest& request = {}) override {
        dialogTitles << QStringLiteral("save:") + title;
        requests << request;
        return next();
    }
    void showMessage(const QString& text) override {
        messages << text;
        if (whileOpen)
            whileOpen(text);
    }
    void showException(const QString& text) override {
        exceptions << text;
        if (whileOpen)
            whileOpen(text);
    }

    SaveChoice askSaveChanges(const QString& text) override {
        questions << text;
        return saveAnswers.isEmpty() ? SaveChoice::Cancel : saveAnswers.takeFirst();
    }

private:
    std::optional<QString> next() {
        const QString answer = fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
        if (answer.isEmpty())
            return std::nullopt;
        return answer;
    }
};

class RecordingSound : public Sound {
public:
    QStringList played;
    QList<qreal> volumes;                       // each volume set, in order
    std::function<void(const QString&)> onPlay; // sees the window as each sound starts
    void PlaySound(const QString& path) override {
        played << path;
        if (onPlay)
            onPlay(path);
    }
    void setVolume(qreal volume) override { volumes << volume; }
};

// Programs installed as a test says, started only on paper.
class ScriptedPrograms : public Programs {
public:
    QMap<QString, QString> installed; // a program's name and its path
    // The reason the next starts fail with; none: they start.
    std::optional<QString> startFailure;
    struct Start {
        QString path;
        QStringList arguments;
        friend bool operator==(const Start&, const Start&) = default;
    };
    QList<Start> started; // every start asked for, failed or not

    QString find(const QString& name) const override { return installed.value(name); }
    std::optional<QString> start(const QString& path, const QStringList& arguments) override {
        started << Start{path, arguments};
        return startFailure;
    }
};

// Walks at full speed: no step waits for the display.
class NoPacing : public StepPacer {
public:
    std::function<void()> onFrame; // sees the window after each step's frame
    void frameShown() override {
        if (onFrame)
            onFrame();
    }
};

// Stands still unless a test moves it; with `perRead` set, every reading moves it on first.
class ManualFrameClock : public FrameClock {
public:
    mutable std::int64_t now = 0;
    std::int64_t perRead = 0;
    std::int64_t elapsedMs() const override { return now += perRead; }
};

} // namespace bf::test
