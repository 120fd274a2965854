#pragma once
// Resource ids of the program: dialog templates, menus, pictures, strings, and the
// controls and commands of each dialog. Plain macros, because the resource scripts include
// this header too. Control ids are unique within their dialog only: different dialogs
// reuse the same numbers, so each dialog's controls carry the dialog in their names.

// Pictures, menus and strings
#define IDS_ABOUTBOX                101 // "关于 Test2(&A)...", appended to the system menu
#define IDR_PARTITION_MENU          109 // context menu of the partition list (first popup)
#define IDR_MAIN_MENU               110 // menu bar of the main window
#define IDI_APP                     164 // window icon of every dialog
#define IDB_BANNER                  165 // banner across the top of the main window

// Dialog templates
#define IDD_MAIN_WINDOW             129
#define IDD_PARTITION_EDITOR        130
#define IDD_CONFIG_WINDOW           131
#define IDD_GLOBAL_PAGE             132
#define IDD_TITLE_PAGE              133
#define IDD_NOTICE_PAGE             135
#define IDD_SLOGAN_PAGE             140
#define IDD_STICKER_PAGE            141
#define IDD_ICONS_PAGE              142
#define IDD_OTHER_PAGE              143
#define IDD_WEATHER_PAGE            144
#define IDD_NAME_INPUT              147

// Main window (IDD_MAIN_WINDOW)
#define IDC_MAIN_CITY               1001
#define IDC_MAIN_CAFE_NAME          1002
#define IDC_MAIN_HOME_PAGE          1003
#define IDC_MAIN_DEFAULT_FONT       1004
#define IDC_MAIN_SAVE               1005
#define IDC_MAIN_PARTITIONS         1006
#define IDC_MAIN_AUTO_PARTITION     1011
#define IDC_MAIN_TUTORIAL_LINK      1043
#define IDC_MAIN_SITE_LINK          1044
#define IDC_MAIN_SUPPORT_LINK       1045

// Commands of the main window: menu bar, system menu, partition list context menu
#define IDM_ABOUT                   104    // "关于 澜岳桌面..."
#define IDM_SYSTEM_ABOUT            0x0010 // the about item of the system menu
#define IDM_HOME_PAGE               32776  // "官方网站"
#define IDM_PARTITION_ADD           32780  // "增加分区"
#define IDM_PARTITION_DELETE        32781  // "删除分区"
#define IDM_PARTITION_MODIFY        32782  // "修改分区"
#define IDM_PARTITION_CONFIGURE     32783  // "配置分区"
#define IDM_PARTITION_APPLY         32784  // "应该此配置到本机上(仅当前有效)!"

// Partition editor (IDD_PARTITION_EDITOR); OK and Cancel are IDOK and IDCANCEL
#define IDC_EDITOR_NAME             1007
#define IDC_EDITOR_START_IP         1008
#define IDC_EDITOR_END_IP           1009
#define IDC_EDITOR_REFERENCE        1021

// Configuration window (IDD_CONFIG_WINDOW)
#define IDC_CONFIG_SAVE             1000
#define IDC_CONFIG_TABS             1011
#define IDC_CONFIG_PREVIEW          1901  // "预览" (clear of the pages' ids, which the window holds too)
#define IDC_CONFIG_PREVIEW_PANE     1902
#define IDC_CONFIG_PREVIEW_SCREEN   1903  // the screen size previewed
#define IDC_CONFIG_PREVIEW_LABEL    1904
#define IDC_CONFIG_PREVIEW_NOTE     1905  // what the preview cannot show

// Global page (IDD_GLOBAL_PAGE)
#define IDC_GLOBAL_CHOOSE_WALLPAPER 1000
#define IDC_GLOBAL_STYLE_WIDTH      1007
#define IDC_GLOBAL_SHADOW_COLOUR    1008
#define IDC_GLOBAL_SHADOW_ALPHA     1009
#define IDC_GLOBAL_WALLPAPER_DIR    1010
#define IDC_GLOBAL_FIXED_WALLPAPER  1011
#define IDC_GLOBAL_RANDOM_WALLPAPER 1012
#define IDC_GLOBAL_EFFECT_SHADOW    1017
#define IDC_GLOBAL_EFFECT_OUTLINE   1018
#define IDC_GLOBAL_STYLE            1021
#define IDC_GLOBAL_SHADOW_BUTTON    1030
#define IDC_GLOBAL_THEME_EXPORT     1034
#define IDC_GLOBAL_THEME_IMPORT     1035

// Name page (IDD_TITLE_PAGE)
#define IDC_TITLE_X                 1007
#define IDC_TITLE_Y                 1008
#define IDC_TITLE_NAME_COLOUR       1009
#define IDC_TITLE_NAME_SIZE         1010
#define IDC_TITLE_NUMBER_OFFSET     1011
#define IDC_TITLE_NUMBER_COLOUR     1012
#define IDC_TITLE_NUMBER_SIZE       1013
#define IDC_TITLE_NUMBER_TEXT       1015
#define IDC_TITLE_PRICE_TEXT        1017
#define IDC_TITLE_PRICE_COLOUR      1018
#define IDC_TITLE_PRICE_SIZE        1019
#define IDC_TITLE_X_MODE            1021
#define IDC_TITLE_Y_MODE            1022
#define IDC_TITLE_SHOW_NAME         1023
#define IDC_TITLE_SHOW_BACKGROUND   1024
#define IDC_TITLE_NAME_EFFECT       1025
#define IDC_TITLE_SHOW_NUMBER       1026
#define IDC_TITLE_NUMBER_EFFECT     1027
#define IDC_TITLE_SHOW_PRICE        1028
#define IDC_TITLE_PRICE_EFFECT      1029
#define IDC_TITLE_NAME_BUTTON       1030
#define IDC_TITLE_NUMBER_BUTTON     1031
#define IDC_TITLE_PRICE_BUTTON      1032
#define IDC_TITLE_NAME_BOLD         1033
#define IDC_TITLE_NUMBER_BOLD       1034
#define IDC_TITLE_PRICE_BOLD        1035
#define IDC_TITLE_TITLE_PICTURE     1036
#define IDC_TITLE_BODY_PICTURE      1037

// Weather page (IDD_WEATHER_PAGE)
#define IDC_WEATHER_NEW             1000
#define IDC_WEATHER_DELETE          1001
#define IDC_WEATHER_X               1007
#define IDC_WEATHER_Y               1008
#define IDC_WEATHER_COLOUR          1009
#define IDC_WEATHER_SIZE            1010
#define IDC_WEATHER_LINES           1011
#define IDC_WEATHER_ICON_LEFT       1012
#define IDC_WEATHER_ICON_RIGHT      1013
#define IDC_WEATHER_X_MODE          1021
#define IDC_WEATHER_Y_MODE          1022
#define IDC_WEATHER_SHOW            1023
#define IDC_WEATHER_TEMPLATES       1025
#define IDC_WEATHER_EFFECT          1026
#define IDC_WEATHER_COLOUR_BUTTON   1030
#define IDC_WEATHER_ICON_STYLE      1035
#define IDC_WEATHER_BACKGROUND      1036
#define IDC_WEATHER_CALENDAR        1037

// Notice page (IDD_NOTICE_PAGE)
#define IDC_NOTICE_NEW              1000
#define IDC_NOTICE_DELETE           1001
#define IDC_NOTICE_X                1007
#define IDC_NOTICE_Y                1008
#define IDC_NOTICE_COLOUR           1009
#define IDC_NOTICE_SIZE             1010
#define IDC_NOTICE_LINES            1011
#define IDC_NOTICE_ALIGN_CENTRE     1012
#define IDC_NOTICE_ALIGN_LEFT       1013
#define IDC_NOTICE_TITLE_COLOUR     1014
#define IDC_NOTICE_TITLE_SIZE       1015
#define IDC_NOTICE_TITLE_TEXT       1016
#define IDC_NOTICE_X_MODE           1021
#define IDC_NOTICE_Y_MODE           1022
#define IDC_NOTICE_SHOW             1023
#define IDC_NOTICE_SHOW_TITLE       1024
#define IDC_NOTICE_TEMPLATES        1025
#define IDC_NOTICE_EFFECT           1026
#define IDC_NOTICE_NEW_TAG          1027
#define IDC_NOTICE_TITLE_EFFECT     1028
#define IDC_NOTICE_COLOUR_BUTTON    1030
#define IDC_NOTICE_TITLE_BUTTON     1031
#define IDC_NOTICE_TITLE_BOLD       1033
#define IDC_NOTICE_TITLE_PICTURE    1036
#define IDC_NOTICE_BODY_PICTURE     1037
#define IDC_NOTICE_DIVIDER          1038

// Slogan page (IDD_SLOGAN_PAGE)
#define IDC_SLOGAN_X                1007
#define IDC_SLOGAN_Y                1008
#define IDC_SLOGAN_COLOUR           1009
#define IDC_SLOGAN_SIZE             1010
#define IDC_SLOGAN_TEXT             1011
#define IDC_SLOGAN_X_MODE           1021
#define IDC_SLOGAN_Y_MODE           1022
#define IDC_SLOGAN_SHOW             1023
#define IDC_SLOGAN_EFFECT           1026
#define IDC_SLOGAN_ITALIC           1028
#define IDC_SLOGAN_COLOUR_BUTTON    1030
#define IDC_SLOGAN_BACKGROUND       1037

// Sticker page (IDD_STICKER_PAGE)
#define IDC_STICKER_AUTO            1000
#define IDC_STICKER_CHOOSE          1001
#define IDC_STICKER_X               1007
#define IDC_STICKER_Y               1008
#define IDC_STICKER_PICTURE         1009
#define IDC_STICKER_ILLUSTRATIONS   1011
#define IDC_STICKER_X_MODE          1021
#define IDC_STICKER_Y_MODE          1022
#define IDC_STICKER_SHOW            1023
#define IDC_STICKER_SHOW_ILLUSTRATIONS 1026
#define IDC_STICKER_START_DATE      1029
#define IDC_STICKER_END_DATE        1031

// Other page (IDD_OTHER_PAGE)
#define IDC_OTHER_SHORTCUT_NAME     1008
#define IDC_OTHER_OUTPUT_PATH       1009
#define IDC_OTHER_RESOLUTION        1021
#define IDC_OTHER_SET_RESOLUTION    1023
#define IDC_OTHER_RIGHT_CLICK_MENU  1024
#define IDC_OTHER_START_AT_BOOT     1025
#define IDC_OTHER_TRANSPARENT_LABELS 1026
#define IDC_OTHER_SHORTCUT          1027

// Icons page (IDD_ICONS_PAGE)
#define IDC_ICONS_RANDOM_PICTURE    1000
#define IDC_ICONS_CHOOSE_PICTURE    1001
#define IDC_ICONS_LAYOUT_NEW        1002
#define IDC_ICONS_LAYOUT_REBUILD    1003
#define IDC_ICONS_LAYOUT_DELETE     1004
#define IDC_ICONS_SYNC_NEW          1005
#define IDC_ICONS_SYNC_REBUILD      1006
#define IDC_ICONS_PICTURE           1007
#define IDC_ICONS_SYNC_DELETE       1008
#define IDC_ICONS_SIZE              1009
#define IDC_ICONS_SIDEBAR_WIDTH     1011
#define IDC_ICONS_SIZE_PRESET       1021
#define IDC_ICONS_EFFECT            1023
#define IDC_ICONS_SIDEBAR           1025
#define IDC_ICONS_ARRANGE           1026
#define IDC_ICONS_ARRANGE_COUNT     1027
#define IDC_ICONS_LAYOUT            1028
#define IDC_ICONS_SYNC              1029
#define IDC_ICONS_CLEAN_SURPLUS     1030
#define IDC_ICONS_SYNC_DIRECTORY    1031

// Name input (IDD_NAME_INPUT); OK and Cancel are IDOK and IDCANCEL
#define IDC_NAME_PROMPT             1033
#define IDC_NAME_TEXT               1008
