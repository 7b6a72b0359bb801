#pragma once

#include <string>
#include <vector>

#include "platform/SilentDisplay.h"

namespace pellorin {

// The display of a file converted beside others: its message boxes are kept, answered with OK,
// to be shown in file order once the files before it are done. Its status and progress are
// dropped; the run shows how many files are done instead.
class BufferedDisplay : public SilentDisplay {
public:
    Button MessageBox(std::string_view text, std::string_view title, int style) override {
        boxes_.push_back({std::string(text), std::string(title), style});
        return Button::Ok;
    }

    void ShowOn(Display& display) const {
        for (const Box& box : boxes_) display.MessageBox(box.text, box.title, box.style);
    }

private:
    struct Box {
        std::string text;
        std::string title;
        int style;
    };
    std::vector<Box> boxes_;
};

}  // namespace pellorin
