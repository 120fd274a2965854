#pragma once
// The program's web addresses. Plain macros, because the main window's resource script
// shows two of them as label texts.

// "官方网站" of the help menu.
#define LINK_HOME_PAGE              "http://www.lanyue-desk.example/"
// The hidden site label shows this text and opens it.
#define LINK_SITE_TEXT              "www.lanyue-desk.example"
// "使用教程".
#define LINK_TUTORIAL               "http://www.lanyue-desk.example/help/tutorial.html"
// The support group: its number is the label's text, a click opens its join page.
#define LINK_SUPPORT_GROUP_NUMBER   "20150108"
#define LINK_SUPPORT_GROUP_JOIN     "http://group.lanyue-desk.example/join?id=20150108"
