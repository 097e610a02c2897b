// Scripted dialogs and a recording sound player: the window's seams as tests drive them.
#pragma once

#include "platform/Dialogs.h"
#include "platform/Sound.h"

#include <QStringList>

namespace bf::test {

class ScriptedDialogs : public Dialogs {
public:
    // Answers for the next file dialogs, in order; an empty name (or an exhausted queue)
    // cancels, as with the real dialogs.
    QStringList fileAnswers;

    QStringList dialogTitles; // "open:<title>" or "save:<title>"
    QStringList messages;     // ShowMessage texts
    QStringList exceptions;   // texts of the error box

    std::optional<QString> openFile(const QString& title) override {
        dialogTitles << QStringLiteral("open:") + title;
        return next();
    }
    std::optional<QString> saveFile(const QString& title) override {
        dialogTitles << QStringLiteral("save:") + title;
        return next();
    }
    void showMessage(const QString& text) override { messages << text; }
    void showException(const QString& text) override { exceptions << text; }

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
    void PlaySound(const QString& path) override { played << path; }
};

} // namespace bf::test
