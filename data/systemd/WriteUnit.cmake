# Writes the redraw service for the prefix being installed to (cmake --install --prefix,
# packages), the tool's path quoted as systemd reads a command line: a prefix may hold spaces, %
# and $ (which systemd does not expand in the program's own path). Quotes and backslashes are
# escaped too, though systemd refuses them in a program's path however written. Given PD_UNIT_IN,
# PD_UNIT_OUT and PD_BINDIR (relative).
set(bindir "${CMAKE_INSTALL_PREFIX}/${PD_BINDIR}")
string(REPLACE "\\" "\\\\" bindir "${bindir}")
string(REPLACE "\"" "\\\"" bindir "${bindir}")
string(REPLACE "%" "%%" bindir "${bindir}")
file(READ "${PD_UNIT_IN}" unit)
string(REPLACE "@BINDIR@" "${bindir}" unit "${unit}")
file(WRITE "${PD_UNIT_OUT}" "${unit}")
