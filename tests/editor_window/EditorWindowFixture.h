// The editor's real window offscreen for the window tests: scripted dialogs and questions,
// settings and recoveries of its own in a scratch folder, shown and active with the keys on the
// map; unsaved changes are discarded at the end.
#pragma once

#include "editor_window/EditorWindow.h"
#include "editor_window/MapView.h"
#include "support/FixtureData.h"
#include "support/Seams.h"

#include "MouseEvents.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace bf::test {

// The middle of a cell in the view's viewport at 100 % (30 pixels a cell).
inline QPoint centreOf(QPoint cell) {
    return {cell.x() * 30 + 15, cell.y() * 30 + 15};
}

class EditorWindowFixture : public ::testing::Test {
protected:
    void SetUp() override { startWindow(); }
    void TearDown() override {
        dialogs.saveAnswers = {SaveChoice::Discard};
        window.reset();
    }
    // `beforeShow` wires what the window must have before it is shown (its programs ...).
    void startWindow(const std::function<void(editor_window::EditorWindow&)>& beforeShow = {}) {
        settings = std::make_unique<QSettings>(scratch.filePath(QStringLiteral("editor.ini")),
                                               QSettings::IniFormat);
        window = std::make_unique<editor_window::EditorWindow>(dialogs, data.dataDir(), *settings);
        window->setRecoveryFolder(recoveryFolder());
        window->setQuestionAsker([this](const editor_window::Question& question) {
            asked << question.text;
            return answers.isEmpty() ? question.escape : answers.takeFirst();
        });
        if (beforeShow)
            beforeShow(*window);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->view()->setFocus();
    }

    const World& world() { return window->document().world(); }
    QString recoveryFolder() const { return scratch.filePath(QStringLiteral("recovery")); }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window->view(), Qt::Key(key), modifiers);
    }

    FixtureDataDir data;
    QTemporaryDir scratch;
    ScriptedDialogs dialogs;
    QStringList asked;  // the editor's own questions, in order
    QList<int> answers; // answers to the next ones; an exhausted queue gives Escape's
    std::unique_ptr<QSettings> settings;
    std::unique_ptr<editor_window::EditorWindow> window;
};

} // namespace bf::test
