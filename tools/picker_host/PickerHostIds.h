#pragma once
// Ids of the picker host's window (PickerHost.rc).

#define IDD_PICKER_HOST         401

#define IDC_PICKER_HOST_EDIT    1401
#define IDC_PICKER_HOST_BUTTON  1402
