#pragma once
// Ids of the framework tests' dialogs (FrameworkTests.rc), a range per dialog.

#define IDD_FW_FORM         201 // top-level dialog with buttons, an edit, a label, a list view
#define IDD_FW_HOST         202 // top-level dialog with a tab control that hosts pages
#define IDD_FW_PAGE         203 // child page for the tab control
#define IDD_FW_LABELS       204 // labels of every kind, plain and not
#define IDD_FW_MISSING      299 // no such template

// IDD_FW_FORM: 1100-1149
#define IDC_FW_APPLY        1101
#define IDC_FW_OTHER        1102
#define IDC_FW_EDIT         1103
#define IDC_FW_LABEL        1104
#define IDC_FW_LIST         1105

// IDD_FW_HOST: 1150-1169
#define IDC_FW_TABS         1151

// IDD_FW_PAGE: 1170-1199
#define IDC_FW_PAGE_EDIT    1171
#define IDC_FW_PAGE_BUTTON  1172

// IDD_FW_LABELS: 1200-1219
#define IDC_FW_LABELS_EDIT      1201
#define IDC_FW_LABELS_LINK      1202
#define IDC_FW_LABELS_FIRST     1203
#define IDC_FW_LABELS_SECOND    1204
