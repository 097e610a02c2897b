// "Редактор карт": enabled only when the editor is installed (a tooltip says why not), it starts
// the editor on the pair the game last loaded or saved, and a failed start is told in a box while
// the game stays on its menu.
#include "support/FormFixture.h"
#include "support/MapFileBytes.h"

#include <gtest/gtest.h>

using namespace bf;
using bf::test::FormTest;
using Start = bf::test::ScriptedPrograms::Start;

namespace {

const QString EditorPath = QStringLiteral("/opt/bf/bin/brakkenfold-editor");

} // namespace

class NoMapEditor : public FormTest {};

TEST_F(NoMapEditor, TheButtonStaysDisabledAndSaysTheEditorIsNotInstalled) {
    EXPECT_FALSE(form->SpeedButton3->isEnabled());
    EXPECT_EQ(form->SpeedButton3->toolTip(),
              "Редактор карт не установлен: brakkenfold-editor нет ни рядом с игрой, ни в PATH");
    form->SpeedButton3Click();
    EXPECT_TRUE(programs.started.isEmpty());
}

class MapEditor : public FormTest {
protected:
    void prepareData() override {
        programs.installed[QStringLiteral("brakkenfold-editor")] = EditorPath;
        data.writeFile("yard-territory.txt", bf::test::territoryBytes());
        data.writeFile("yard-heroes.txt", bf::test::heroesBytes());
    }
    void expectMenuUp() {
        EXPECT_FALSE(form->Panel1->isHidden());
        EXPECT_FALSE(form->Timer1->enabled());
    }
};

TEST_F(MapEditor, BeforeAnyWorldTheEditorStartsEmpty) {
    EXPECT_TRUE(form->SpeedButton3->isEnabled());
    EXPECT_EQ(form->SpeedButton3->toolTip(), QString());
    form->SpeedButton3->click();
    EXPECT_EQ(programs.started, (QList<Start>{Start{EditorPath, {}}}));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    expectMenuUp();
}

TEST_F(MapEditor, TheEditorOpensThePairLastLoadedOrSaved) {
    dialogs.fileAnswers = {data.path("yard-territory.txt"), data.path("yard-heroes.txt")};
    form->Button1Click();
    form->SpeedButton1Click(); // "Меню"
    form->SpeedButton3->click();
    ASSERT_EQ(programs.started.size(), 1);
    EXPECT_EQ(programs.started[0],
              (Start{EditorPath, {data.path("yard-territory.txt"), data.path("yard-heroes.txt")}}));

    dialogs.fileAnswers = {data.path("copy-territory.txt"), data.path("copy-heroes.txt")};
    form->Button7Click();
    form->SpeedButton3->click();
    EXPECT_EQ(programs.started.last(),
              (Start{EditorPath, {data.path("copy-territory.txt"), data.path("copy-heroes.txt")}}));

    // A territory loaded under the last heroes: the pair the game now holds.
    dialogs.fileAnswers = {data.path("yard-territory.txt"), QString()};
    form->Button1Click();
    form->SpeedButton1Click();
    form->SpeedButton3->click();
    EXPECT_EQ(programs.started.last(),
              (Start{EditorPath, {data.path("yard-territory.txt"), data.path("copy-heroes.txt")}}));
    expectMenuUp();
}

TEST_F(MapEditor, AFailedStartIsToldWithTheReasonAndTheGameGoesOn) {
    programs.startFailure = QStringLiteral("execv: Permission denied");
    form->SpeedButton3->click();
    EXPECT_EQ(dialogs.messages,
              QStringList{"Не удалось запустить редактор карт: execv: Permission denied"});
    EXPECT_TRUE(dialogs.exceptions.isEmpty());
    expectMenuUp();
    EXPECT_TRUE(form->SpeedButton3->isEnabled());
}
