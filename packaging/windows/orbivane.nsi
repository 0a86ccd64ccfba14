; The Windows installer: per user, no administrator rights. It copies the program
; folder, adds a Start-menu entry and an uninstaller, and offers Orbivane in "Open
; with" for PDF files. makensis gets the folder, version and output by -D:
;   makensis -DPROGRAM_DIR=<folder> -DVERSION=1.0.0 -DOUTFILE=<setup.exe> -DICON=<ico>
;            -DUNINSTALL_LIST=<nsh> -DLICENSE_FILE=<txt>
; where the licence file is Orbivane's licence followed by the notices of the libraries
; it ships with, and the list (made by scripts/package-windows) deletes exactly the files and folders
; installed: the uninstaller never removes anything else a user put into the folder.
Unicode true
; The program is 64-bit, and so is the installer: it needs no 32-bit Windows layer.
Target amd64-unicode
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define APP_NAME "Orbivane"
!define APP_EXE "orbivane.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Orbivane"
!define APP_CLASS "Software\Classes\Applications\${APP_EXE}"

Name "${APP_NAME} ${VERSION}"
BrandingText " "
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${APP_NAME}"
InstallDirRegKey HKCU "Software\Quillmark\Orbivane Install" "Folder"

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${APP_NAME}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${APP_NAME} Setup"
VIAddVersionKey "CompanyName" "Quillmark"
VIAddVersionKey "LegalCopyright" "MIT licence"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\${APP_EXE}"
; The desktop shortcut is the user's choice, not made unless asked for (in a silent
; install: /DesktopShortcut).
!define MUI_FINISHPAGE_SHOWREADME ""
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!define MUI_FINISHPAGE_SHOWREADME_TEXT "Create a desktop shortcut"
!define MUI_FINISHPAGE_SHOWREADME_FUNCTION CreateDesktopShortcut
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE_FILE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; Files of a running Orbivane cannot be replaced or removed: a window or a run of the
; console tool holds them open. Ask until it is closed, or give up before changing
; anything; a silent run gives up at once with exit code 2.
!macro WAIT_UNTIL_NOT_RUNNING un
Function ${un}WaitUntilNotRunning
  Push $0
  Push $1
  retry:
  StrCpy $1 ""
  ${If} ${FileExists} "$INSTDIR\${APP_EXE}"
    ClearErrors
    FileOpen $0 "$INSTDIR\${APP_EXE}" a
    ${If} ${Errors}
      StrCpy $1 "busy"
    ${Else}
      FileClose $0
    ${EndIf}
  ${EndIf}
  ${If} ${FileExists} "$INSTDIR\java\orbivane-rotate.exe"
    ClearErrors
    FileOpen $0 "$INSTDIR\java\orbivane-rotate.exe" a
    ${If} ${Errors}
      StrCpy $1 "busy"
    ${Else}
      FileClose $0
    ${EndIf}
  ${EndIf}
  ${If} $1 == "busy"
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
      "Orbivane is running. Close its window (and let a rotation run end), then choose Retry." \
      /SD IDCANCEL IDRETRY retry
    SetErrorLevel 2
    Quit
  ${EndIf}
  Pop $1
  Pop $0
FunctionEnd
!macroend
!insertmacro WAIT_UNTIL_NOT_RUNNING ""
!insertmacro WAIT_UNTIL_NOT_RUNNING "un."

Function CreateDesktopShortcut
  CreateShortcut "$DESKTOP\${APP_NAME}.lnk" "$INSTDIR\${APP_EXE}" "" "$INSTDIR\${APP_EXE}" 0
FunctionEnd

Function un.onInit
  Call un.WaitUntilNotRunning
FunctionEnd

Section "Install"
  SetShellVarContext current
  Call WaitUntilNotRunning
  SetOutPath "$INSTDIR"
  File /r "${PROGRAM_DIR}\*.*"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  WriteRegStr HKCU "Software\Quillmark\Orbivane Install" "Folder" "$INSTDIR"

  CreateShortcut "$SMPROGRAMS\${APP_NAME}.lnk" "$INSTDIR\${APP_EXE}" "" "$INSTDIR\${APP_EXE}" 0
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/DesktopShortcut" $1
  ${IfNot} ${Errors}
    Call CreateDesktopShortcut
  ${EndIf}

  ; "Open with" for PDF files, for this user only; the PDF viewer stays the default.
  ; Explorer starts the program once per selected file; each start hands its file to
  ; the window already open, so a selection still ends in one window.
  WriteRegStr HKCU "${APP_CLASS}" "FriendlyAppName" "${APP_NAME}"
  WriteRegStr HKCU "${APP_CLASS}\shell\open\command" "" '"$INSTDIR\${APP_EXE}" "%1"'
  WriteRegStr HKCU "${APP_CLASS}\SupportedTypes" ".pdf" ""
  WriteRegStr HKCU "Software\Classes\.pdf\OpenWithList\${APP_EXE}" "" ""

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${APP_NAME}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Quillmark"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${APP_EXE}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\${APP_NAME}.lnk"
  Delete "$DESKTOP\${APP_NAME}.lnk"
  DeleteRegKey HKCU "${APP_CLASS}"
  DeleteRegKey HKCU "Software\Classes\.pdf\OpenWithList\${APP_EXE}"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "Software\Quillmark\Orbivane Install"
  ; Only what was installed; a folder goes only once it is empty, so nothing the user
  ; put there is ever removed.
  !include "${UNINSTALL_LIST}"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
SectionEnd
