#pragma once
// The small modal dialog in which the operator types the name of something new: a weather
// or notice template, an icon layout, a sync directory. The caller gives the title, the
// prompt and the text the edit starts with, and gets the typed text back on OK. The text
// is not checked here (an empty name is returned too): the callers check it.
#include "framework/Dialog.h"

#include <functional>
#include <string>

namespace editor {

struct NameQuestion {
    const char* title;
    const char* prompt;
};

inline constexpr NameQuestion kNewWeatherTemplateName = {"新建天气模板", "请输入新的天气模板名称："};
inline constexpr NameQuestion kNewNoticeTemplateName = {"新建公告模板", "请输入新的公告模板名称："};
inline constexpr NameQuestion kNewIconLayoutName = {"新建坐标索引", "请输入新的坐标索引名称："};
inline constexpr NameQuestion kNewSyncDirectoryName = {"新建同步目录", "请输入新的同步目录名称："};

class CDlgCaption : public fw::CDialog {
public:
    // `name` is the edit's first text and, on OK only, receives the typed text.
    CDlgCaption(std::string title, std::string prompt, std::string& name);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    std::string m_title;
    std::string m_prompt;
    std::string& m_name;
    HICON m_icon;
};

// Asks for a name, owned by `owner`'s window: IDOK with the typed text in `name`, or
// IDCANCEL ("取消", Escape, the close box) with `name` unchanged.
INT_PTR AskForName(HWND owner, const NameQuestion& question, std::string& name);

// Says why a typed name cannot be taken and returns true, or returns false for a name
// that can.
using NameRefusal = std::function<bool(const std::string& name)>;

// As above, asked again with the refused text (selected, to type over or mend) until
// `refuse` takes the name or the operator cancels: a refused name is never lost.
INT_PTR AskForName(HWND owner, const NameQuestion& question, std::string& name, const NameRefusal& refuse);

} // namespace editor
