; The Windows installer of Myrtavo: a per-user install (no administrator rights) into
; %LOCALAPPDATA%\Programs\Myrtavo, a Start menu entry, and an uninstaller listed in
; "Apps and features" that keeps the user's settings unless asked to remove them.
; Built by makensis from the build tree (packaging/windows/CMakeLists.txt):
;   makensis -INPUTCHARSET UTF8 -DVERSION=0.1 -DVERSION4=0.1.0.0 -DPROGRAM=myrtavo.exe -DCALC=myrtavo-calc.exe
;            -DICON=myrtavo.ico -DOUTFILE=myrtavo-setup-0.1.exe myrtavo.nsi
; Silent: "myrtavo-setup-0.1.exe /S" installs, "uninstall.exe /S" uninstalls (settings kept).

; A 64-bit installer for a 64-bit program.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define APP "Myrtavo"
!define PUBLISHER "Orlenvik"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP}"
!define SETTINGS_KEY "Software\myrtavo"

Name "${APP}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${APP}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION4}"
VIFileVersion "${VERSION4}"
VIAddVersionKey /LANG=1033 "ProductName" "${APP}"
VIAddVersionKey /LANG=1033 "FileDescription" "${APP} setup"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (C) 2024-2026 ${PUBLISHER}, GPL-3.0-or-later"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"

!include "MUI2.nsh"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
; The language chosen at install time is remembered for the uninstaller.
!define MUI_LANGDLL_REGISTRY_ROOT HKCU
!define MUI_LANGDLL_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MUI_LANGDLL_REGISTRY_VALUENAME "InstallerLanguage"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\myrtavo.exe"
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES

; The first is the default when the system's language is neither.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Arabic"

LangString ProgramSection ${LANG_ENGLISH} "Myrtavo"
LangString ProgramSection ${LANG_ARABIC} "ميرتافو"
LangString RemoveProgram ${LANG_ENGLISH} "The program and its Start menu entry."
LangString RemoveProgram ${LANG_ARABIC} "البرنامج واختصاره في قائمة ابدأ."
LangString SettingsSection ${LANG_ENGLISH} "My settings"
LangString SettingsSection ${LANG_ARABIC} "إعداداتي"
LangString RemoveSettings ${LANG_ENGLISH} "Also remove your settings (gold price, dollar price, weights, grade) and the saved chart. Leave unticked to keep them for a later install."
LangString RemoveSettings ${LANG_ARABIC} "احذف أيضًا إعداداتك (سعر الذهب وسعر الدولار والأوزان والعيار) والمخطط المحفوظ. اتركه دون تحديد للاحتفاظ بها لتثبيت لاحق."

Function .onInit
  !insertmacro MUI_LANGDLL_DISPLAY
FunctionEnd

Function un.onInit
  !insertmacro MUI_UNGETLANGUAGE
FunctionEnd

Section "!${APP}" SectionProgram
  SectionIn RO
  SetOutPath "$INSTDIR"
  File "/oname=myrtavo.exe" "${PROGRAM}"
  File "/oname=myrtavo-calc.exe" "${CALC}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\myrtavo.exe" "" "$INSTDIR\myrtavo.exe" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${APP}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\myrtavo.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  SectionGetSize ${SectionProgram} $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "un.$(ProgramSection)" UnSectionProgram
  SectionIn RO
  Delete "$SMPROGRAMS\${APP}.lnk"
  Delete "$INSTDIR\myrtavo.exe"
  Delete "$INSTDIR\myrtavo-calc.exe"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd

; Off unless ticked, so a silent uninstall keeps the settings.
Section /o "un.$(SettingsSection)" UnSectionSettings
  DeleteRegKey HKCU "${SETTINGS_KEY}"
  RMDir /r "$LOCALAPPDATA\myrtavo"
SectionEnd

!insertmacro MUI_UNFUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${UnSectionProgram} $(RemoveProgram)
  !insertmacro MUI_DESCRIPTION_TEXT ${UnSectionSettings} $(RemoveSettings)
!insertmacro MUI_UNFUNCTION_DESCRIPTION_END
