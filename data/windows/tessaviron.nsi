; The Windows installer (a 64-bit NSIS installer): the app and its README in
; Program Files\Tessaviron with a Start-menu entry, the screensaver in
; System32, where the Screen Saver Settings list it, and an uninstaller
; registered under Apps. tools/build_windows.sh runs makensis with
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

Section
    SetShellVarContext all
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
