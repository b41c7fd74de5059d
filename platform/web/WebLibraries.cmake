# The libraries of the web build, compiled from Debian's source packages (unpacked by
# tools/web/fetch-sources.sh into GULLIBLE_WEB_SOURCES) with our own file lists: no configure
# step of theirs runs, and the targets carry the names the desktop build finds with pkg-config.
set(GULLIBLE_WEB_SOURCES "" CACHE PATH "Folder of the unpacked Debian source packages")
if(NOT IS_DIRECTORY "${GULLIBLE_WEB_SOURCES}/libsdl2")
  message(FATAL_ERROR "GULLIBLE_WEB_SOURCES must name the folder tools/web/fetch-sources.sh filled")
endif()
set(SRC ${GULLIBLE_WEB_SOURCES})

# Not our code: their own warnings are not ours to mend.
function(web_library name)
  add_library(${name} STATIC ${ARGN})
  target_compile_options(${name} PRIVATE -w -O2)
endfunction()

# --- zlib ---------------------------------------------------------------------------
file(GLOB ZLIB_SRCS ${SRC}/zlib/*.c)
web_library(web_zlib ${ZLIB_SRCS})
target_include_directories(web_zlib PUBLIC ${SRC}/zlib)
add_library(ZLIB::ZLIB ALIAS web_zlib)

# --- SDL2: the parts SDL_config_emscripten.h switches on --------------------------------
set(SDL ${SRC}/libsdl2/src)
file(GLOB SDL_SRCS
  ${SDL}/*.c ${SDL}/atomic/*.c ${SDL}/audio/*.c ${SDL}/audio/disk/*.c ${SDL}/audio/dummy/*.c
  ${SDL}/audio/emscripten/*.c ${SDL}/cpuinfo/*.c ${SDL}/dynapi/*.c ${SDL}/events/*.c ${SDL}/file/*.c
  ${SDL}/filesystem/emscripten/*.c ${SDL}/haptic/*.c ${SDL}/haptic/dummy/*.c ${SDL}/joystick/*.c
  ${SDL}/joystick/emscripten/*.c ${SDL}/joystick/virtual/*.c ${SDL}/loadso/dlopen/*.c ${SDL}/locale/*.c
  ${SDL}/locale/emscripten/*.c ${SDL}/misc/*.c ${SDL}/misc/emscripten/*.c ${SDL}/power/*.c
  ${SDL}/power/emscripten/*.c ${SDL}/render/*.c ${SDL}/render/opengles2/*.c ${SDL}/render/software/*.c
  ${SDL}/sensor/*.c ${SDL}/sensor/dummy/*.c ${SDL}/stdlib/*.c ${SDL}/thread/*.c ${SDL}/thread/generic/*.c
  ${SDL}/timer/*.c ${SDL}/timer/unix/*.c ${SDL}/video/*.c ${SDL}/video/emscripten/*.c
  ${SDL}/video/yuv2rgb/*.c ${SDL}/libm/*.c)
web_library(web_sdl2 ${SDL_SRCS})
target_include_directories(web_sdl2 PUBLIC ${SRC}/libsdl2/include)

# --- FreeType (the modules of its own CMake list; zlib from above) -------------------------
set(FT ${SRC}/freetype/src)
web_library(web_freetype
  ${FT}/autofit/autofit.c ${FT}/base/ftbase.c ${FT}/base/ftbbox.c ${FT}/base/ftbdf.c ${FT}/base/ftbitmap.c
  ${FT}/base/ftcid.c ${FT}/base/ftfstype.c ${FT}/base/ftgasp.c ${FT}/base/ftglyph.c ${FT}/base/ftgxval.c
  ${FT}/base/ftinit.c ${FT}/base/ftmm.c ${FT}/base/ftotval.c ${FT}/base/ftpatent.c ${FT}/base/ftpfr.c
  ${FT}/base/ftstroke.c ${FT}/base/ftsynth.c ${FT}/base/fttype1.c ${FT}/base/ftwinfnt.c ${FT}/base/ftsystem.c
  ${FT}/base/ftdebug.c ${FT}/bdf/bdf.c ${FT}/bzip2/ftbzip2.c ${FT}/cache/ftcache.c ${FT}/cff/cff.c
  ${FT}/cid/type1cid.c ${FT}/gzip/ftgzip.c ${FT}/lzw/ftlzw.c ${FT}/pcf/pcf.c ${FT}/pfr/pfr.c
  ${FT}/psaux/psaux.c ${FT}/pshinter/pshinter.c ${FT}/psnames/psnames.c ${FT}/raster/raster.c ${FT}/sdf/sdf.c
  ${FT}/sfnt/sfnt.c ${FT}/smooth/smooth.c ${FT}/svg/svg.c ${FT}/truetype/truetype.c ${FT}/type1/type1.c
  ${FT}/type42/type42.c ${FT}/winfonts/winfnt.c)
target_include_directories(web_freetype PUBLIC ${SRC}/freetype/include)
target_compile_definitions(web_freetype PRIVATE FT2_BUILD_LIBRARY FT_CONFIG_OPTION_SYSTEM_ZLIB)
target_link_libraries(web_freetype PRIVATE web_zlib)

# --- SDL2_image: PNG and JPEG through its bundled stb_image ----------------------------------
file(GLOB IMG_SRCS ${SRC}/libsdl2-image/IMG*.c)
list(FILTER IMG_SRCS EXCLUDE REGEX "IMG_WIC\\.c$")
web_library(web_sdl2_image ${IMG_SRCS})
target_include_directories(web_sdl2_image PUBLIC ${SRC}/libsdl2-image)
target_compile_definitions(web_sdl2_image PRIVATE LOAD_PNG LOAD_JPG USE_STBIMAGE)
target_link_libraries(web_sdl2_image PUBLIC web_sdl2)

# --- SDL2_ttf --------------------------------------------------------------------------
web_library(web_sdl2_ttf ${SRC}/libsdl2-ttf/SDL_ttf.c)
target_include_directories(web_sdl2_ttf PUBLIC ${SRC}/libsdl2-ttf)
target_compile_definitions(web_sdl2_ttf PRIVATE TTF_USE_HARFBUZZ=0)
target_link_libraries(web_sdl2_ttf PUBLIC web_sdl2 web_freetype)

# --- SDL2_mixer: WAV built in, MP3 through its bundled dr_mp3 --------------------------------
set(MIX ${SRC}/libsdl2-mixer/src)
web_library(web_sdl2_mixer
  ${MIX}/effect_position.c ${MIX}/effect_stereoreverse.c ${MIX}/effects_internal.c ${MIX}/mixer.c
  ${MIX}/music.c ${MIX}/utils.c ${MIX}/codecs/load_aiff.c ${MIX}/codecs/load_voc.c ${MIX}/codecs/mp3utils.c
  ${MIX}/codecs/music_drmp3.c ${MIX}/codecs/music_wav.c)
target_include_directories(web_sdl2_mixer PUBLIC ${SRC}/libsdl2-mixer/include PRIVATE ${MIX} ${MIX}/codecs)
target_compile_definitions(web_sdl2_mixer PRIVATE MUSIC_WAV MUSIC_MP3_DRMP3)
target_link_libraries(web_sdl2_mixer PUBLIC web_sdl2)

# One target, as pkg-config's sdl2 SDL2_image SDL2_ttf SDL2_mixer is on the desktop.
add_library(web_sdl2_all INTERFACE)
target_link_libraries(web_sdl2_all INTERFACE web_sdl2_image web_sdl2_ttf web_sdl2_mixer web_sdl2)
target_include_directories(web_sdl2_all INTERFACE ${SRC}/libsdl2/include)
add_library(PkgConfig::SDL2 ALIAS web_sdl2_all)

# --- tinyxml2, Box2D ------------------------------------------------------------------
web_library(web_tinyxml2 ${SRC}/tinyxml2/tinyxml2.cpp)
target_include_directories(web_tinyxml2 PUBLIC ${SRC}/tinyxml2)
add_library(PkgConfig::TINYXML2 ALIAS web_tinyxml2)

file(GLOB_RECURSE BOX2D_SRCS ${SRC}/box2d/src/*.cpp)
web_library(web_box2d ${BOX2D_SRCS})
target_include_directories(web_box2d PUBLIC ${SRC}/box2d/include PRIVATE ${SRC}/box2d/src)
add_library(box2d::box2d ALIAS web_box2d)
