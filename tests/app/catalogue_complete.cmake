# SPDX-License-Identifier: MIT
# Fails when the English catalogue lacks a finished translation of a text
# the sources hold, or keeps one the sources no longer have.
string(REPLACE "|" ";" sources "${SOURCES}")
file(MAKE_DIRECTORY ${SCRATCH})
set(copy ${SCRATCH}/zigguret_en.ts)
file(COPY_FILE ${CATALOGUE} ${copy})
execute_process(COMMAND ${LUPDATE} -no-obsolete -locations none -extensions cpp ${sources} -ts ${copy}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed:\n${output}")
endif()
file(READ ${copy} text)
string(REGEX MATCHALL "<source>[^<]*</source>\n[ ]*<translation type=\"unfinished\"" missing "${text}")
if(missing)
  message(FATAL_ERROR "untranslated texts in ${CATALOGUE}:\n${missing}")
endif()
file(READ ${CATALOGUE} committed)
if(NOT committed STREQUAL text)
  message(FATAL_ERROR "${CATALOGUE} is out of step with the sources; run the zig_app_lupdate target:\n${output}")
endif()
