#pragma once
// "选择…" for a picture that the runtime finds by its name in one folder of the program
// directory (the fixed wallpaper in 壁纸, a sticker, an icon base picture). A file chosen
// from elsewhere would be stored by name alone and the runtime would not find it: it is
// offered to be copied into the folder, and its name is given only once it is there.
#include <windows.h>

#include <string>

namespace editor {

// Opens the file dialog in the program directory's `folder` (a name such as "壁纸") with
// `filter`. True with the file's name in `name` when the file is in the folder, or was
// copied there on the operator's 是; false (and `name` unchanged) when cancelled, declined,
// or when the copy could not be made (which is said).
bool ChoosePictureInFolder(HWND owner, const char* filter, const char* folder, std::string& name);

} // namespace editor
