; The Windows installer (a 64-bit NSIS installer): the app and its README in
; Program Files\Tessaviron with a Start-menu entry, the screensaver in
; System32, where the Screen Saver Settings list it, and an uninstaller
; registered under Apps with the folder it installed into. Installing again
; offers that folder; installing into another one first removes the copy in
; the old folder with its own uninstaller, so that none is left behind. tools/build_windows.sh runs makensis with
;   -DVERSION=1.2.3 -DFILES=<folder with tessaviron.exe, tessaviron.scr,
;   README.txt> -DICON=<tessaviron.ico> -DOUTFILE=<installer>
Unicode true
!pragma warning disable 9100  ; no LegalCopyright key in the version record
Target amd64-unicode
SetCompressor /SOLID lzma

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tessaviron"

Name "Tessaviron"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$PROGRAMFILES64\Tessaviron"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "Tessaviron"
VIAddVersionKey "FileDescription" "Tessaviron installer"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; The folder of an installed copy in $0 (empty when there is none): the
; registered InstallLocation, or for a copy that registered none, the folder
; of its UninstallString ("<folder>\uninstall.exe", quoted).
Function installed_folder
    SetRegView 64
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    StrCmp $0 "" 0 done
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "UninstallString"
    StrCmp $0 "" done
    StrCpy $0 $0 -15 1
done:
FunctionEnd

Section
    SetShellVarContext all
    ; A copy in another folder goes first, by its own uninstaller run in
    ; place (and waited for); the registry entries it removes are written
    ; again below.
    Call installed_folder
    StrCmp $0 "" install
    StrCmp $0 $INSTDIR install
    IfFileExists "$0\uninstall.exe" 0 install
    ExecWait '"$0\uninstall.exe" /S _?=$0'
    Delete "$0\uninstall.exe"
    RMDir "$0"
install:
    SetOutPath "$INSTDIR"
    File "${FILES}\tessaviron.exe"
    File "${FILES}\README.txt"
    SetOutPath "$SYSDIR"
    File "${FILES}\tessaviron.scr"
    SetOutPath "$INSTDIR"
    CreateShortcut "$SMPROGRAMS\Tessaviron.lnk" "$INSTDIR\tessaviron.exe"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    SetRegView 64
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Tessaviron"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Tessaviron"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tessaviron.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; The settings file in each user's profile stays: it is the user's.
Section "Uninstall"
    SetShellVarContext all
    Delete "$SMPROGRAMS\Tessaviron.lnk"
    Delete "$SYSDIR\tessaviron.scr"
    Delete "$INSTDIR\tessaviron.exe"
    Delete "$INSTDIR\README.txt"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    SetRegView 64
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
