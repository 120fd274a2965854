#pragma once
// Runs a test's steps inside the modal loop of a dialog under test: a thread timer calls
// `step` each time the loop has dispatched what was waiting, until it returns false, so
// that what one step posts is handled before the next.
#include <functional>

namespace testing_support {

class ModalSteps {
public:
    // Starts the timer; the steps begin once a message loop runs.
    explicit ModalSteps(std::function<bool()> step);
    // Stops the steps that are left.
    ~ModalSteps();
    ModalSteps(const ModalSteps&) = delete;
    ModalSteps& operator=(const ModalSteps&) = delete;

private:
    std::function<bool()> step_;
};

} // namespace testing_support
