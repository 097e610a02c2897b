// Scripted dialogs and a recording sound player: the window's seams as tests drive them.
#pragma once

#include "platform/Dialogs.h"
#include "platform/Sound.h"

#include <QStringList>
#include <deque>
#include <functional>

namespace bf::test {

class ScriptedDialogs : public Dialogs {
public:
    // Answers for the next file dialogs, in order; nothing (or an exhausted queue) cancels.
    std::deque<std::optional<QString>> fileAnswers;
    // Runs while a modal box is "open", as the nested event loop would run timers.
    std::function<void()> whileBoxOpen;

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
    void showMessage(const QString& text) override {
        messages << text;
        if (whileBoxOpen)
            whileBoxOpen();
    }
    void showException(const QString& text) override { exceptions << text; }

private:
    std::optional<QString> next() {
        if (fileAnswers.empty())
            return std::nullopt;
        auto answer = fileAnswers.front();
        fileAnswers.pop_front();
        return answer;
    }
};

class RecordingSound : public Sound {
public:
    QStringList played;
    void PlaySound(const QString& path) override { played << path; }
};

} // namespace bf::test
