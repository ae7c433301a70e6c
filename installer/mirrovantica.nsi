; The setup program of Mirrovantica: installs the program folder's files into
; Program Files, a Start-menu folder and an uninstaller registered with
; Windows. The build (installer/CMakeLists.txt) passes
;   VERSION      the product version, e.g. 6.1.0.0
;   OUT_FILE     the setup program to write
;   ICON         the program's icon
;   FILES_NSH    the generated macros MV_INSTALL_FILES and MV_REMOVE_FILES
;
; Switches besides NSIS's own (/S, /D=): "/silent" installs silently like /S,
; "/noicons" creates no Start-menu folder; anything else is ignored (the
; program's update check starts the setup with "/SP- /silent /noicons").

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "${FILES_NSH}"

!define PRODUCT "Mirrovantica"
!define PUBLISHER "KORVEX Software"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define SETTINGS_KEY "Software\KORVEX\${PRODUCT}"
!define SETTINGS_PARENT_KEY "Software\KORVEX"
; The main program keeps its data in the user's roaming application-data folder.
!define DATA_PARENT "KORVEX Software"
!define DATA_FOLDER "${DATA_PARENT}\${PRODUCT}"
!define UNINSTALLER "uninstall.exe"

Name "${PRODUCT}"
OutFile "${OUT_FILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PUBLISHER}"
VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "${PUBLISHER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first language is the one used when the user's language is neither.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"

LangString KeepSettings ${LANG_ENGLISH} "Keep your Mirrovantica settings and jobs?$\r$\n$\r$\nChoose Yes if you want to install Mirrovantica again later."
LangString KeepSettings ${LANG_GERMAN} "Möchten Sie Ihre Mirrovantica-Einstellungen und Aufträge behalten?$\r$\n$\r$\nWählen Sie Ja, wenn Sie Mirrovantica später wieder installieren möchten."
LangString HelpShortcut ${LANG_ENGLISH} "Mirrovantica Help"
LangString HelpShortcut ${LANG_GERMAN} "Mirrovantica Hilfe"
LangString HelpFile ${LANG_ENGLISH} "english.pdf"
LangString HelpFile ${LANG_GERMAN} "deutsch.pdf"

Var NoIcons

Function .onInit
  SetRegView 64
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/silent" $1
  ${IfNot} ${Errors}
    SetSilent silent
  ${EndIf}
  ClearErrors
  ${GetOptions} $0 "/noicons" $1
  ${IfNot} ${Errors}
    StrCpy $NoIcons 1
  ${EndIf}
FunctionEnd

Section "Install"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  !insertmacro MV_INSTALL_FILES
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"

  ${If} $NoIcons != 1
    CreateDirectory "$SMPROGRAMS\${PRODUCT}"
    CreateShortCut "$SMPROGRAMS\${PRODUCT}\${PRODUCT}.lnk" "$INSTDIR\mirrovantica.exe"
    CreateShortCut "$SMPROGRAMS\${PRODUCT}\$(HelpShortcut).lnk" "$INSTDIR\$(HelpFile)"
  ${EndIf}

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\mirrovantica.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

Section "Uninstall"
  ; The registrar removes the scheduled tasks of the program first.
  ${If} ${FileExists} "$INSTDIR\Bootwarden.exe"
    ExecWait '"$INSTDIR\Bootwarden.exe" /uninstall'
  ${EndIf}

  SetShellVarContext all
  !insertmacro MV_REMOVE_FILES
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"
  RMDir /r "$SMPROGRAMS\${PRODUCT}"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"

  ; A silent uninstall (an update, a script) keeps the settings.
  MessageBox MB_YESNO|MB_ICONQUESTION "$(KeepSettings)" /SD IDYES IDYES done
  SetShellVarContext current
  DeleteRegKey HKCU "${SETTINGS_KEY}"
  DeleteRegKey /ifempty HKCU "${SETTINGS_PARENT_KEY}"
  RMDir /r "$APPDATA\${DATA_FOLDER}"
  RMDir "$APPDATA\${DATA_PARENT}"
  done:
SectionEnd
