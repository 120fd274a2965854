/*
 * Drives a test's steps from a thread timer: g_step points at the step of the latest ModalSteps,
 * and a tick that finds it null or gets false from it kills the timer.
 */
#include "tests/support/ModalSteps.h"

#include <windows.h>

namespace testing_support {

namespace {

std::function<bool()>* g_step = nullptr;

void CALLBACK RunNextStep(HWND, UINT, UINT_PTR timer, DWORD)
{
    if (!g_step || !(*g_step)()) {
        KillTimer(nullptr, timer);
        g_step = nullptr;
    }
}

} // namespace

ModalSteps::ModalSteps(std::function<bool()> step) : step_(std::move(step))
{
    g_step = &step_;
    SetTimer(nullptr, 0, 10, &RunNextStep);
}

ModalSteps::~ModalSteps()
{
    if (g_step == &step_)
        g_step = nullptr;
}

} // namespace testing_support
