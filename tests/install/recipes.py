#!/usr/bin/env python3
"""recipes.py SOURCE VERSION COMPILE_FLAGS LINK_FLAGS

The package manager recipes in SOURCE, without Conan or vcpkg (neither is
packaged for Debian): the vcpkg port's version and the version the Conan
recipe reads from CMakeLists.txt must be VERSION, and the flags the Conan
recipe hands to consumers must be the CMake package's (COMPILE_FLAGS and
LINK_FLAGS, ;-lists). The recipe runs against a stand-in for the few Conan
names it uses. The CMake steps both tools run (ORVANE_MATH_ONLY,
CMAKE_INSTALL_LIBDIR=lib, --prefix) are libdir.sh's."""
import json
import os
import sys
import types

source, version, compile_flags, link_flags = sys.argv[1:5]
failures = []

port = json.load(open(os.path.join(source, "packaging/vcpkg/orvane-math/vcpkg.json")))
if port["version"] != version:
    failures.append(f"the vcpkg port's version is {port['version']}, the project's {version}")


class Setting(str):
    pass


class CppInfo:
    def __init__(self):
        self.properties = {}
        self.libs = []
        self.cxxflags = []
        self.exelinkflags = []
        self.sharedlinkflags = []

    def set_property(self, name, value):
        self.properties[name] = value


conan = types.ModuleType("conan")
conan.ConanFile = type("ConanFile", (), {})
tools_cmake = types.ModuleType("conan.tools.cmake")
tools_cmake.CMake = tools_cmake.CMakeToolchain = tools_cmake.cmake_layout = None
tools_files = types.ModuleType("conan.tools.files")
tools_files.copy = None
tools_files.load = lambda conanfile, path: open(path).read()
sys.modules.update({"conan": conan, "conan.tools": types.ModuleType("conan.tools"),
                    "conan.tools.cmake": tools_cmake, "conan.tools.files": tools_files})
namespace = {}
exec(compile(open(os.path.join(source, "conanfile.py")).read(), "conanfile.py", "exec"), namespace)
recipe = namespace["OrvaneMathConan"]()
recipe.recipe_folder = source
recipe.set_version()
if recipe.version != version:
    failures.append(f"the Conan recipe reads version {recipe.version}, the project's is {version}")
recipe.settings = types.SimpleNamespace(compiler=Setting("gcc"), arch=Setting("x86_64"), os=Setting("Linux"))
recipe.cpp_info = CppInfo()
recipe.package_info()
info = recipe.cpp_info
expected = {"cmake_file_name": "OrvaneMath", "cmake_target_name": "Orvane::math", "pkg_config_name": "orvane-math"}
for name, value in expected.items():
    if info.properties.get(name) != value:
        failures.append(f"the Conan recipe's {name} is {info.properties.get(name)}, not {value}")
if info.libs != ["orvane-math"]:
    failures.append(f"the Conan recipe's libs are {info.libs}")
if info.cxxflags != compile_flags.split(";"):
    failures.append(f"the Conan recipe's compile flags {info.cxxflags} are not the package's {compile_flags}")
for kind in ("exelinkflags", "sharedlinkflags"):
    if getattr(info, kind) != link_flags.split(";"):
        failures.append(f"the Conan recipe's {kind} {getattr(info, kind)} are not the package's {link_flags}")

for failure in failures:
    print("FAIL: " + failure, file=sys.stderr)
if not failures:
    print(f"the Conan recipe and the vcpkg port: version {version}, the package's names and flags")
sys.exit(1 if failures else 0)
