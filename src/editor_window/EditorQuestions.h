// The editor's own questions with answers of their own (reload or keep editing, restore a
// recovery ...), behind a seam that tests answer and record.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace bf::editor_window {

// A question and its answers, the first being the default; Escape or closing the box gives the
// answer numbered `escape`.
struct Question {
    QString text;
    QStringList answers;
    int escape = 0;
};

// The index of the answer given.
using QuestionAsker = std::function<int(const Question&)>;

// The real box, titled with the editor's name, its buttons in the answers' order.
std::unique_ptr<QMessageBox> makeQuestionBox(QWidget* parent, const Question& question);
int askInBox(const Question& question, QWidget* parent);

} // namespace bf::editor_window
