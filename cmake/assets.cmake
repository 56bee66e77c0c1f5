# Compiles assets/ into build/assets/: art into atlases, tunes and sound recipes into OGG, data copied once checked,
# fonts, flags and country names taken from the system's packages. Every step is its own Ninja command, so they run
# in parallel and only what changed runs again.
set(ASSET_OUT ${PROJECT_BINARY_DIR}/assets)
set(ART_OUT ${PROJECT_BINARY_DIR}/art)
set(ASSET_TOOLS ${PROJECT_SOURCE_DIR}/tools/assets)
set(ASSET_SOURCE ${PROJECT_SOURCE_DIR}/assets)
set(asset_outputs)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(ABC2MIDI abc2midi REQUIRED)
find_program(FLUIDSYNTH fluidsynth REQUIRED)
find_program(SOX sox REQUIRED)

# One atlas for each folder of assets/art/ but lib/. Its Python modules each render their own sprites; modules whose
# name starts with "_" hold what the others share. Hand-drawn .svg files are rendered together.
function(skyrend_atlas group)
  set(folder ${ASSET_SOURCE}/art/${group})
  set(out ${ART_OUT}/${group})
  set(scale 2)
  if(EXISTS ${folder}/atlas.json)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${folder}/atlas.json)
    file(READ ${folder}/atlas.json settings)
    string(JSON scale ERROR_VARIABLE no_scale GET "${settings}" scale)
    if(no_scale)
      set(scale 2)
    endif()
  endif()
  file(GLOB library CONFIGURE_DEPENDS ${ASSET_SOURCE}/art/lib/*.py)
  file(GLOB shared CONFIGURE_DEPENDS ${folder}/_*.py)
  file(GLOB modules CONFIGURE_DEPENDS ${folder}/[!_]*.py)
  file(GLOB drawn CONFIGURE_DEPENDS ${folder}/*.svg)
  set(manifests)
  foreach(module IN LISTS modules)
    get_filename_component(name ${module} NAME_WE)
    add_custom_command(
      OUTPUT ${out}/${name}.json
      COMMAND ${PYTHON} ${ASSET_TOOLS}/art.py ${out}/${name} ${out}/${name}.json ${scale} ${module}
      DEPENDS ${module} ${shared} ${library} ${ASSET_TOOLS}/art.py
      COMMENT "Drawing art/${group}/${name}")
    list(APPEND manifests ${out}/${name}.json)
  endforeach()
  if(drawn)
    add_custom_command(
      OUTPUT ${out}/hand-drawn.json
      COMMAND ${PYTHON} ${ASSET_TOOLS}/art.py ${out}/hand-drawn ${out}/hand-drawn.json ${scale} ${drawn}
      DEPENDS ${drawn} ${ASSET_TOOLS}/art.py
      COMMENT "Rendering the SVG files of art/${group}")
    list(APPEND manifests ${out}/hand-drawn.json)
  endif()
  add_custom_command(
    OUTPUT ${ASSET_OUT}/atlases/${group}.json
    COMMAND atlas_pack --group ${group} --scale ${scale} --out ${ASSET_OUT}/atlases ${manifests}
    DEPENDS ${manifests} atlas_pack
    COMMENT "Packing the ${group} atlas")
  add_custom_command(
    OUTPUT ${ART_OUT}/${group}-sheet.png
    COMMAND ${PYTHON} ${ASSET_TOOLS}/sheet.py ${ASSET_OUT}/atlases/${group}.json ${ART_OUT}/${group}-sheet.png
    DEPENDS ${ASSET_OUT}/atlases/${group}.json ${ASSET_TOOLS}/sheet.py
    COMMENT "Drawing the contact sheet of the ${group} atlas")
  set(asset_outputs ${asset_outputs} ${ASSET_OUT}/atlases/${group}.json ${ART_OUT}/${group}-sheet.png PARENT_SCOPE)
endfunction()

file(GLOB art_files CONFIGURE_DEPENDS ${ASSET_SOURCE}/art/*/*.py ${ASSET_SOURCE}/art/*/*.svg)
set(art_groups)
foreach(file IN LISTS art_files)
  get_filename_component(group_dir ${file} DIRECTORY)
  get_filename_component(group ${group_dir} NAME)
  if(NOT group STREQUAL "lib")
    list(APPEND art_groups ${group})
  endif()
endforeach()
list(REMOVE_DUPLICATES art_groups)
foreach(group IN LISTS art_groups)
  skyrend_atlas(${group})
endforeach()

# Tunes and sound effects, one command each.
function(skyrend_audio kind extension tool)
  file(GLOB sources CONFIGURE_DEPENDS ${ASSET_SOURCE}/${kind}/*.${extension})
  foreach(source IN LISTS sources)
    get_filename_component(name ${source} NAME_WE)
    add_custom_command(
      OUTPUT ${ASSET_OUT}/${kind}/${name}.ogg
      COMMAND ${PYTHON} ${ASSET_TOOLS}/${tool} ${source} ${ASSET_OUT}/${kind}/${name}.ogg
      DEPENDS ${source} ${ASSET_TOOLS}/${tool}
      COMMENT "Rendering ${kind}/${name}")
    list(APPEND asset_outputs ${ASSET_OUT}/${kind}/${name}.ogg)
  endforeach()
  set(asset_outputs ${asset_outputs} PARENT_SCOPE)
endfunction()
skyrend_audio(music abc music.py)
skyrend_audio(sounds sox sound.py)

# Data folders, each copied by one command once every JSON and XML file in it parses.
foreach(kind IN ITEMS tables text layouts rigs effects)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ASSET_SOURCE}/${kind}/*)
  if(files)
    add_custom_command(
      OUTPUT ${ART_OUT}/${kind}.copied
      COMMAND ${PYTHON} ${ASSET_TOOLS}/copy_data.py ${ASSET_SOURCE}/${kind} ${ASSET_OUT}/${kind} ${ART_OUT}/${kind}.copied
      DEPENDS ${files} ${ASSET_TOOLS}/copy_data.py
      COMMENT "Checking and copying ${kind}")
    list(APPEND asset_outputs ${ART_OUT}/${kind}.copied)
  endif()
endforeach()

# The texts of every language, kept by topic under text/localization/, merged into the one table the game reads.
file(GLOB text_sources CONFIGURE_DEPENDS ${ASSET_SOURCE}/text/localization/*.json)
add_custom_command(
  OUTPUT ${ASSET_OUT}/text/Localization.json
  COMMAND ${PYTHON} ${ASSET_TOOLS}/localization.py ${ASSET_OUT}/text/Localization.json ${text_sources}
  DEPENDS ${text_sources} ${ASSET_TOOLS}/localization.py
  COMMENT "Merging the texts")
list(APPEND asset_outputs ${ASSET_OUT}/text/Localization.json)

# The theme's styles, kept by topic under layouts/theme/, merged into the one theme that layouts are styled by.
file(GLOB theme_sources CONFIGURE_DEPENDS ${ASSET_SOURCE}/layouts/theme/*.xml)
add_custom_command(
  OUTPUT ${ASSET_OUT}/layouts/theme.xml
  COMMAND ${PYTHON} ${ASSET_TOOLS}/theme.py ${ASSET_OUT}/layouts/theme.xml ${theme_sources}
  DEPENDS ${theme_sources} ${ASSET_TOOLS}/theme.py
  COMMENT "Merging the theme")
list(APPEND asset_outputs ${ASSET_OUT}/layouts/theme.xml)

# The tables must also hold what the game expects of them: a fault stops the build with its file and record.
file(GLOB_RECURSE table_files CONFIGURE_DEPENDS ${ASSET_SOURCE}/tables/*.json ${ASSET_SOURCE}/text/*.json)
add_custom_command(
  OUTPUT ${ART_OUT}/tables.checked
  COMMAND check_tables ${ASSET_SOURCE}
  COMMAND ${CMAKE_COMMAND} -E touch ${ART_OUT}/tables.checked
  DEPENDS ${table_files} check_tables
  COMMENT "Checking the tables")
list(APPEND asset_outputs ${ART_OUT}/tables.checked)

# Fonts, flags and country names come from Debian's packages at build time and are never committed.
foreach(weight IN ITEMS Black ExtraBold Bold Medium)
  set(font /usr/share/fonts/opentype/mplus/Mplus1-${weight}.otf)
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "${font} is missing: install fonts-mplus")
  endif()
  add_custom_command(
    OUTPUT ${ASSET_OUT}/fonts/Mplus1-${weight}.otf
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${font} ${ASSET_OUT}/fonts/Mplus1-${weight}.otf
    DEPENDS ${font})
  list(APPEND asset_outputs ${ASSET_OUT}/fonts/Mplus1-${weight}.otf)
endforeach()

set(flag_dir /usr/share/iso-flags-png-320x240)
set(iso_countries /usr/share/iso-codes/json/iso_3166-1.json)
if(NOT EXISTS ${flag_dir} OR NOT EXISTS ${iso_countries})
  message(FATAL_ERROR "Flags or country names are missing: install iso-flags-png-320x240 and iso-codes")
endif()
file(GLOB flags ${flag_dir}/*.png)
add_custom_command(
  OUTPUT ${ART_OUT}/flags.copied
  COMMAND ${PYTHON} ${ASSET_TOOLS}/countries.py flags ${flag_dir} ${ASSET_OUT}/flags ${ART_OUT}/flags.copied
  DEPENDS ${flags} ${ASSET_TOOLS}/countries.py
  COMMENT "Copying the flags")
add_custom_command(
  OUTPUT ${ASSET_OUT}/text/countries.json
  COMMAND ${PYTHON} ${ASSET_TOOLS}/countries.py names ${iso_countries} ${ASSET_OUT}/text/countries.json
  DEPENDS ${iso_countries} ${ASSET_TOOLS}/countries.py
  COMMENT "Writing the country names")
list(APPEND asset_outputs ${ART_OUT}/flags.copied ${ASSET_OUT}/text/countries.json)

add_custom_target(assets ALL DEPENDS ${asset_outputs})
