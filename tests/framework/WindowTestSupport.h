#pragma once
// Shared by the framework tests that create windows.
#include "framework/Dialog.h"

#include <gtest/gtest.h>

namespace framework_tests {

// Dispatches every message waiting in this thread's queue.
void PumpMessages();

// Installs a dialog-opened hook for its lifetime.
class ScopedOpenedHook {
public:
    explicit ScopedOpenedHook(fw::DialogOpenedHook hook) { fw::SetDialogOpenedHook(std::move(hook)); }
    ~ScopedOpenedHook() { fw::SetDialogOpenedHook({}); }
    ScopedOpenedHook(const ScopedOpenedHook&) = delete;
    ScopedOpenedHook& operator=(const ScopedOpenedHook&) = delete;
};

// Registers the list view and tab control classes that the test dialogs use.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
};

} // namespace framework_tests
