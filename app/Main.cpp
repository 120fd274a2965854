#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    MessageBoxA(nullptr, "配置程序", "澜岳桌面", MB_OK);
    return 0;
}
