# Copies assets/disk into the game folder. Fonts, Logo and Splash follow the sources.
# Data/ is copied only when the game folder has no code table yet: every run rewrites
# the table and re-enciphers all data files with it, so replacing just the table (or
# just the puzzles) would leave the player's saved files unreadable.
if(NOT IS_DIRECTORY "${SOURCE}")
  return()
endif()
file(GLOB entries RELATIVE "${SOURCE}" "${SOURCE}/*")
foreach(entry ${entries})
  if(entry STREQUAL "Data")
    if(NOT EXISTS "${DEST}/Data/data.idx")
      file(COPY "${SOURCE}/Data" DESTINATION "${DEST}")
    endif()
  else()
    file(COPY "${SOURCE}/${entry}" DESTINATION "${DEST}")
  endif()
endforeach()
