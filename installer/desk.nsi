; The installer of a release: the program directory that scripts/package-release.sh
; staged, into a folder the operator chooses, with a Start-menu entry and an uninstaller.
; makensis -INPUTCHARSET UTF8 -DVERSION=... -DSOURCE=<staged program directory>
;          -DFILES=<generated list of the release's files> -DOUTFILE=<installer> desk.nsi
; Silent: setup.exe /S [/D=folder] (the folder last, unquoted, as NSIS wants it).

Unicode true
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"

!define PRODUCT "澜岳桌面"
!define PROGRAM "配置程序.exe"
!define UNINSTALLER "卸载澜岳桌面.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\LanyueDesk"
!define STARTMENU "$SMPROGRAMS\${PRODUCT}"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"
ShowInstDetails show
ShowUninstDetails show

!define MUI_ICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM}"
!define MUI_FINISHPAGE_RUN_TEXT "运行${PRODUCT}配置程序"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "SimpChinese"

; Macros over the release's own files, which the packaging script lists: CREATE_DIRECTORIES
; (every folder of the release), DELETE_RELEASE_FILES and REMOVE_RELEASE_DIRECTORIES (what
; the release put outside the operator's data folders, the folders deepest first),
; DELETE_UPDATE_LEFTOVERS (the updater's new and backup copies of the product files) and
; DELETE_OPERATOR_DATA (desk.ini and the picture folders).
!include "${FILES}"

; The program keeps its configuration and pictures in its own folder and writes them as
; the user who runs it, so the default folder is outside "Program Files", where that user
; may not write: a folder of its own at the root of the system drive.
Function .onInit
  StrCmp $INSTDIR "" 0 chosen
  StrCpy $0 $WINDIR 2
  StrCpy $INSTDIR "$0\${PRODUCT}"
chosen:
FunctionEnd

Section
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File /r "${SOURCE}\*"
  ; Folders that ship empty.
  !insertmacro CREATE_DIRECTORIES
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"

  CreateDirectory "${STARTMENU}"
  CreateShortCut "${STARTMENU}\${PRODUCT}配置程序.lnk" "$INSTDIR\${PROGRAM}"
  CreateShortCut "${STARTMENU}\卸载${PRODUCT}.lnk" "$INSTDIR\${UNINSTALLER}"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; The operator's desk.ini and picture folders stay unless the operator asks for them to go
; (never in silent mode). Only what this program puts in its folder is removed, so a folder
; chosen with other files in it keeps them.
Section "Uninstall"
  SetShellVarContext all
  !insertmacro DELETE_RELEASE_FILES
  ; What the program and the updater leave in the folder as they run.
  Delete "$INSTDIR\update.ini"
  Delete "$INSTDIR\update\deskUpdate.exe"
  Delete "$INSTDIR\update\renewal.ini"
  Delete "$INSTDIR\update\renewal.ini.new"
  RMDir "$INSTDIR\update"
  RMDir /r "$INSTDIR\Packet"
  !insertmacro DELETE_UPDATE_LEFTOVERS
  Delete "$INSTDIR\${UNINSTALLER}"

  MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 "是否同时删除配置文件(desk.ini)和所有图片？" /SD IDNO IDNO keep
  !insertmacro DELETE_OPERATOR_DATA
keep:
  !insertmacro REMOVE_RELEASE_DIRECTORIES
  RMDir "$INSTDIR"

  Delete "${STARTMENU}\${PRODUCT}配置程序.lnk"
  Delete "${STARTMENU}\卸载${PRODUCT}.lnk"
  RMDir "${STARTMENU}"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
