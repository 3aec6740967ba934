# SPDX-License-Identifier: MIT
"""Conan 2 recipe of the math library alone (ORVANE_MATH_ONLY)."""
import os
import re

from conan import ConanFile
from conan.tools.cmake import CMake, CMakeToolchain, cmake_layout
from conan.tools.files import copy, load


class OrvaneMathConan(ConanFile):
    name = "orvane-math"
    license = "MIT"
    description = "Bit-exact single-precision vector and matrix library of Orvane Demo"
    topics = ("math", "matrix", "vector", "opengl", "bit-exact")
    package_type = "library"
    settings = "os", "arch", "compiler", "build_type"
    options = {"shared": [True, False], "fPIC": [True, False]}
    default_options = {"shared": False, "fPIC": True}
    exports_sources = "CMakeLists.txt", "LICENSE", "cmake/*", "math/*", "packaging/*", "docs/MATH.md"

    def set_version(self):
        # The version is the project's, as CMakeLists.txt declares it.
        text = load(self, os.path.join(self.recipe_folder, "CMakeLists.txt"))
        self.version = re.search(r"project\(\s*\w+\s+VERSION\s+([0-9.]+)", text).group(1)

    def config_options(self):
        if self.settings.os == "Windows":
            del self.options.fPIC

    def configure(self):
        if self.options.shared:
            self.options.rm_safe("fPIC")

    def layout(self):
        cmake_layout(self)

    def generate(self):
        toolchain = CMakeToolchain(self)
        toolchain.cache_variables["ORVANE_MATH_ONLY"] = True
        toolchain.generate()

    def build(self):
        cmake = CMake(self)
        cmake.configure()
        cmake.build()

    def package(self):
        CMake(self).install()
        copy(self, "LICENSE", self.source_folder, os.path.join(self.package_folder, "licenses"))

    def package_info(self):
        # The names and flags of the library's own CMake package and
        # pkg-config module: the flags keep its results exact.
        self.cpp_info.set_property("cmake_file_name", "OrvaneMath")
        self.cpp_info.set_property("cmake_target_name", "Orvane::math")
        self.cpp_info.set_property("pkg_config_name", "orvane-math")
        self.cpp_info.libs = ["orvane-math"]
        if self.settings.compiler == "msvc":
            self.cpp_info.cxxflags = ["/fp:precise"]
        else:
            self.cpp_info.cxxflags = ["-ffp-contract=off", "-fno-fast-math"]
            if self.settings.arch == "x86":
                self.cpp_info.cxxflags += ["-msse2", "-mfpmath=sse"]
            link_flags = ["-fno-fast-math", "-fno-unsafe-math-optimizations"]
            self.cpp_info.exelinkflags = link_flags
            self.cpp_info.sharedlinkflags = link_flags
