// The tools' actions from the tool box's registry, and the outline and random mode switches.
#include "editor_window/ToolActions.h"
#include "editor_core/EditorTexts.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>

namespace bf::editor_window {

using namespace bf::editor; // the tool box whose tools these are

ToolActions::ToolActions(ToolBox& tools, QMainWindow* window) : tools_(tools), window_(window) {
    // Every action is made here, parented to the window. The slot hangs on triggered, which a
    // click or key emits but setChecked does not, so the code can change a check mark without
    // calling back into the tool box.
    auto action = [this](const QString& text, QKeySequence key, auto&& slot) {
        auto* a = new QAction(text, window_);
        a->setShortcuts({key});
        QObject::connect(a, &QAction::triggered, window_, slot);
        window_->addAction(a); // the keys work wherever the focus is in the window
        return a;
    };
    // An action group is exclusive by default, so checking one tool's action unchecks the one
    // before it.
    auto* group = new QActionGroup(window_);
    for (Tool* tool : tools_.tools()) {
        QAction* a = action(tool->name(), QKeySequence(tool->key()),
                            [this, tool] { tools_.setTool(*tool); });
        a->setIconText(tool->iconText());
        a->setCheckable(true);
        a->setToolTip(tool->toolTip());
        a->setChecked(tool == &tools_.tool());
        group->addAction(a);
        actions_[tool] = a;
    }
    // The way back from the tool box: a tool chosen by other means also moves the check mark. The
    // lambda holds this object, so it must live as long as the box can signal to the window. A
    // tool missing from the registry when the actions were made would make at() throw.
    QObject::connect(&tools_, &ToolBox::toolChanged, window_,
                     [this](Tool* tool) { actions_.at(tool)->setChecked(true); });
    outline_ = action(EditorTexts::outlineAction(), QKeySequence(Qt::Key_O),
                      [this](bool on) { tools_.setOutline(on); });
    outline_->setCheckable(true);
    outline_->setToolTip(EditorTexts::outlineTip());
    // The switch follows the tool box's outline state, whoever changes it.
    QObject::connect(&tools_, &ToolBox::outlineChanged, outline_, &QAction::setChecked);
    random_ =
        action(QCoreApplication::translate("bf::editor_window::EditorWindow", "Случайный режим"),
               QKeySequence(Qt::Key_D), [this](bool on) { tools_.setRandomMode(on); });
    random_->setCheckable(true);
    random_->setToolTip(QCoreApplication::translate(
        "bf::editor_window::EditorWindow",
        "Кисть и заливка кладут в каждую клетку случайную из кистей, выбранных в палитре "
        "с Ctrl (D)"));
}

void ToolActions::addTo(QToolBar* bar, QMenu* menu) {
    // The registry is walked rather than actions_, because the map is ordered by pointer and would
    // give the tools an arbitrary order.
    for (Tool* tool : tools_.tools()) {
        bar->addAction(actions_.at(tool));
        menu->addAction(actions_.at(tool));
    }
    bar->addSeparator();
    menu->addSeparator();
    for (QAction* mode : {outline_, random_}) {
        bar->addAction(mode);
        menu->addAction(mode);
    }
}

} // namespace bf::editor_window
