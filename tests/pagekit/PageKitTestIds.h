#pragma once
// Ids of the editor tests' own dialogs (EditorTests.rc), clear of the program's.

#define IDD_TEST_COLOUR_PAGE    301 // a page-like popup with a colour edit and its colour button

// IDD_TEST_COLOUR_PAGE: 1300-1349
#define IDC_TEST_COLOUR_EDIT    1301
#define IDC_TEST_COLOUR_BUTTON  1302
