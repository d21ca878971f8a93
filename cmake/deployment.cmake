# Everything that differs from one deployment of the game to another. Set with -D, or edit the defaults here.

set(WHISKERDASH_EDITION Desktop CACHE STRING "Desktop (keyboard, in a window) or Touch (full screen)")
set_property(CACHE WHISKERDASH_EDITION PROPERTY STRINGS Desktop Touch)
if(NOT WHISKERDASH_EDITION MATCHES "^(Desktop|Touch)$")
    message(FATAL_ERROR "WHISKERDASH_EDITION must be Desktop or Touch")
endif()
set(WHISKERDASH_TITLE "Whiskerdash" CACHE STRING "The name on the window and in feedback mail")

# A link that is left empty opens nothing.
set(WHISKERDASH_MORE_GAMES_LINK "" CACHE STRING "Opened by the settings' more-games button")
set(WHISKERDASH_STORE_PAGE_LINK "" CACHE STRING "Opened by a rating of four or five stars")
set(WHISKERDASH_FEEDBACK_ADDRESS "" CACHE STRING "Mailed by a rating of three stars or fewer")

set(WHISKERDASH_ANALYTICS_ID "" CACHE STRING "The tracking id of the analytics service")
set(WHISKERDASH_VIDEO_ID "" CACHE STRING "The application id of the rewarded-video service")
set(WHISKERDASH_ACHIEVEMENT_IDS "" CACHE STRING "KEY=id for each achievement whose id is not its key")
set(WHISKERDASH_LEADERBOARD_IDS world_1 world_2 world_3 world_4 world_5 world_6 CACHE STRING "One id for each world")

set(WHISKERDASH_COPYRIGHT "© the Whiskerdash project" CACHE STRING "The line under the title in the credits")
set(WHISKERDASH_CREDITS
    "1=Korvel" "2=Brightmoss"
    "3=the Whiskerdash project" "4=the Whiskerdash project" "5=the Whiskerdash project"
    "7=SDL" "8=SDL image" "9=SDL mixer" "10=SDL ttf" "11=fontconfig" "12=pugixml" "12=JSON for Modern C++"
    "13=Ogg Vorbis" "13=FreeType" "13=stb" "13=GoogleTest" "13=CMake" "13=Ninja" "14=you"
    CACHE STRING "N=line for each line under heading N of the credits")

foreach(list ACHIEVEMENT_IDS LEADERBOARD_IDS CREDITS)
    list(TRANSFORM WHISKERDASH_${list} REPLACE "^(.+)$" "R\"--(\\1)--\"" OUTPUT_VARIABLE literals)
    list(JOIN literals ", " DEPLOYMENT_${list})
endforeach()
set(DEPLOYMENT_SOURCE ${PROJECT_BINARY_DIR}/generated/deployment_values.cpp)
configure_file(${CMAKE_CURRENT_LIST_DIR}/deployment_values.cpp.in ${DEPLOYMENT_SOURCE} @ONLY)
