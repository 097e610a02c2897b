// A QMessageBox with one button per answer.
#include "editor_window/EditorQuestions.h"

#include <QApplication>
#include <QPushButton>

namespace bf::editor_window {

std::unique_ptr<QMessageBox> makeQuestionBox(QWidget* parent, const Question& question) {
    auto box =
        std::make_unique<QMessageBox>(QMessageBox::Question, QApplication::applicationDisplayName(),
                                      question.text, QMessageBox::NoButton, parent);
    for (qsizetype i = 0; i < question.answers.size(); ++i) {
        QPushButton* button = box->addButton(question.answers[i], QMessageBox::ActionRole);
        if (i == 0)
            box->setDefaultButton(button);
        // When `escape` is not the index of an answer, no button is set here and Qt's own rule for
        // Escape applies.
        if (i == question.escape)
            box->setEscapeButton(button);
    }
    return box;
}

int askInBox(const Question& question, QWidget* parent) {
    const auto box = makeQuestionBox(parent, question);
    box->exec();
    // The place in `buttons()` serves as the answer's number, which holds because the buttons
    // share one role and were added in the answers' order. With no clicked button `indexOf` gives
    // -1, and the escape answer is returned.
    const int picked = static_cast<int>(box->buttons().indexOf(box->clickedButton()));
    return picked >= 0 ? picked : question.escape;
}

} // namespace bf::editor_window
