// The program's one application object; the framework's WinMain runs it.
#include "app/Test2App.h"

app::CTest2App theApp;
