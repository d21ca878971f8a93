# Run by cmake --install: writes the desktop entry with the whole path of the installed game.

set(program "${DESKTOP_ENTRY_BINDIR}/whiskerdash")
if(NOT IS_ABSOLUTE "${program}")
    set(program "${CMAKE_INSTALL_PREFIX}/${program}")
endif()
# Inside the quotes of an entry's command line " ` $ and \ take a backslash, and the file's own escaping then doubles
# every backslash.
string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" program "${program}")
string(REPLACE "\\" "\\\\" program "${program}")
string(REPLACE "%" "%%" program "${program}")
set(EXEC "\"${program}\"")
configure_file("${DESKTOP_ENTRY_TEMPLATE}" "${DESKTOP_ENTRY}" @ONLY)
