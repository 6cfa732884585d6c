# What the recipes build-compiler and build-libraries share. A recipe runs in an empty scratch
# folder and installs into the folder that its first argument names.
# shellcheck shell=bash disable=SC2034

prefix=$1
scratch=$PWD
jobs=$(nproc)
target=mipsel-linux-musl
# A section for each function lets the linker drop all that the program does not use.
target_flags=(-O2 -ffunction-sections -fdata-sections)

# Flags meant for this machine must not reach the cross build.
unset CC CXX CFLAGS CXXFLAGS CPPFLAGS LDFLAGS CPATH LIBRARY_PATH MAKEFLAGS

# Announces a part of the recipe, and gives it a folder to build in.
begin() {
  echo "== $1"
  mkdir -p "$scratch/build/$1"
  cd "$scratch/build/$1" || exit
}

# apt with its own list of sources and its own state, so the system's are left as they are.
private_apt=(
  -o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$scratch/apt/sources"
  -o "Dir::State::Lists=$scratch/apt/lists" -o "Dir::Cache=$scratch/apt/cache"
  -o "APT::Sandbox::User=$(id -un)" -o Acquire::Retries=3
)

# Gives the private apt the source packages of every archive that the system takes binaries from.
list_source_packages() {
  local list parts file
  eval "$(apt-config shell list Dir::Etc::SourceList/f parts Dir::Etc::SourceParts/d)"
  mkdir -p "$scratch"/apt/{sources,lists/partial,cache}
  for file in "$list" "$parts"/*.{list,sources}; do
    [ -r "$file" ] || continue
    sed -E 's/^\s*deb\s/deb-src /; s/^Types:.*/Types: deb-src/' "$file" \
      > "$scratch/apt/sources/${file##*/}"
  done
  # An archive without source packages does no harm as long as another has ours.
  apt-get "${private_apt[@]}" -q update || true
}

# fetch PACKAGE: unpacks a source package into $scratch/PACKAGE. Mirrors do not hold every file
# they list, so this takes the newest version that can be had, and at worst does without Debian's
# patches.
fetch() {
  local package=$1 downloads=$scratch/downloads/$1 version
  local download=(env -C "$downloads" apt-get "${private_apt[@]}" -q source --only-source -d)
  [ -d "$scratch/apt" ] || list_source_packages
  mkdir -p "$downloads"

  for version in $(apt-cache "${private_apt[@]}" showsrc --only-source "$package" |
                   sed -n 's/^Version: //p' | sort -urV); do
    if "${download[@]}" "$package=$version"; then
      dpkg-source --extract "$downloads/${package}_${version#*:}.dsc" "$scratch/$package"
      return
    fi
  done

  echo "Building $package without Debian's patches"
  "${download[@]}" --tar-only "$package"
  mkdir "$scratch/$package"
  tar xf "$downloads"/*.orig.tar.?z -C "$scratch/$package" --strip-components=1
}
