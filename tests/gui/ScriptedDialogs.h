#pragma once

#include <QDialog>
#include <deque>
#include <functional>
#include <vector>

#include "gui/Dialogs.h"

namespace pellorin::gui::testing {

// Dialogs answered by the test: message boxes from a queue of buttons (OK, or Yes for a
// Yes/No box, when it is empty), the file dialog with a prepared choice, a modal window by a
// script that works it and closes it, and the pages given to the browser kept in a list.
class ScriptedDialogs : public Dialogs {
public:
    struct Box {
        QString text;
        QString title;
        int style;
    };

    Button Message(QWidget*, const QString& text, const QString& title, int style) override {
        boxes.push_back({text, title, style});
        if (answers.empty()) return style == kQuestionYesNo ? Button::Yes : Button::Ok;
        const Button answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::optional<QString> OpenProject(QWidget*, const QString& pattern) override {
        patterns.push_back(pattern);
        return chosenProject;
    }

    void RunModal(QDialog& dialog) override {
        dialog.setModal(true);
        dialog.show();
        modalWasShown = dialog.isVisible() && dialog.isModal();
        if (modalScript) modalScript(dialog);
        if (dialog.isVisible()) dialog.reject();
    }

    void OpenInBrowser(const QString& page) override { opened.push_back(page); }

    std::vector<Box> boxes;
    std::deque<Button> answers;
    std::optional<QString> chosenProject;
    std::vector<QString> patterns;
    std::function<void(QDialog&)> modalScript;
    bool modalWasShown = false;
    std::vector<QString> opened;
};

}  // namespace pellorin::gui::testing
