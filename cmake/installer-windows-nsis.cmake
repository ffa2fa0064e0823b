# Read by cpack when it makes the Windows installer (CPACK_PROJECT_CONFIG_FILE of
# installer-windows.cmake): lines of the NSIS script, as NSIS reads them.

# The icon in the list of installed programs: the program's own.
set(CPACK_NSIS_INSTALLED_ICON_NAME [=[bin\varneko.exe]=])

# The file type: .varneko opens in the program and shows its icon. The uninstaller takes the type
# away again, the extension only while it still names this program's type (another program may
# have claimed it since), and the installer's key with the key of the program's name above it,
# which CPack's own lines leave behind (they run after these and remove only the lower key).
# Explorer is told either way, so that icons and "Öffnen" follow at once.
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS [=[
  WriteRegStr HKCR ".varneko" "" "Varneko.Projekt"
  WriteRegStr HKCR "Varneko.Projekt" "" "Varneko-Projekt"
  WriteRegStr HKCR "Varneko.Projekt\DefaultIcon" "" "$INSTDIR\bin\varneko.exe,0"
  WriteRegStr HKCR "Varneko.Projekt\shell\open\command" "" '"$INSTDIR\bin\varneko.exe" "%1"'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
]=])
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS [=[
  ReadRegStr $0 HKCR ".varneko" ""
  StrCmp $0 "Varneko.Projekt" 0 +2
  DeleteRegKey HKCR ".varneko"
  DeleteRegKey HKCR "Varneko.Projekt"
  DeleteRegKey SHCTX "Software\Varneko\Varneko"
  DeleteRegKey /ifempty SHCTX "Software\Varneko"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
]=])
