// The updater's one application object; the framework's WinMain runs it.
#include "updater/DeskUpdateApp.h"

updater::CDeskUpdateApp theApp;
