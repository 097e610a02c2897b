# The README's commands, as thin wrappers over CMake.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

FUZZ_SECONDS ?= 60
SANITIZE_BUILD ?= build-asan
REPORTS = $(CURDIR)/$(SANITIZE_BUILD)/sanitizer-reports

.PHONY: deps configure build play test bench sanitize fuzz soak deb debsrc autopkgtest release-tag clean

deps:
	./scripts/setup-deps

configure: deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Starts in maps/ so that the first open dialog shows the sample worlds.
play: build
	cd maps && ../$(BUILD)/bin/brakkenfold

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Release build of its own; prints every row with its ratio to the bare baseline and its target,
# each the median of BENCH_REPETITIONS runs, since one run swings with the machine's load.
BENCH_BUILD ?= build-bench
BENCH_REPETITIONS ?= 5
bench: deps
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRAKKENFOLD_TESTS=OFF
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target brakkenfold_bench
	$(BENCH_BUILD)/bin/brakkenfold_bench --benchmark_repetitions=$(BENCH_REPETITIONS)

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer. Reports go to files as
# well, so that one in a child process whose exit nobody checks still fails the run.
sanitize:
	rm -rf $(REPORTS) && mkdir -p $(REPORTS)
	ASAN_OPTIONS=detect_leaks=1:log_path=$(REPORTS)/report \
	UBSAN_OPTIONS=print_stacktrace=1:log_path=$(REPORTS)/report \
	LSAN_OPTIONS=suppressions=$(CURDIR)/.ci/lsan.supp:print_suppressions=0 \
	$(MAKE) test BUILD=$(SANITIZE_BUILD) CMAKE_FLAGS="-DBRAKKENFOLD_SANITIZE=ON -DBRAKKENFOLD_BENCH=OFF -DBRAKKENFOLD_DATAGEN=OFF"; \
	status=$$?; \
	if ls $(REPORTS)/report* >/dev/null 2>&1; then cat $(REPORTS)/report*; status=1; fi; \
	exit $$status

# Each fuzz target for FUZZ_SECONDS (clang, in build-fuzz/).
fuzz: deps
	JOBS=$(JOBS) ./scripts/fuzz $(FUZZ_SECONDS)

# The three soaks for SECONDS each, from the sanitizer build: random play through the game
# window's handlers, random real X events on the real game window, and a random world maker in
# the real editor, each of the last two under an Xvfb of its own. SOAK_SEED repeats a run; a
# finding prints its seed and the events that led there.
SECONDS ?= 60
SOAK_SEED ?=
soak: deps
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DBRAKKENFOLD_SANITIZE=ON -DBRAKKENFOLD_BENCH=OFF -DBRAKKENFOLD_DATAGEN=OFF
	cmake --build $(SANITIZE_BUILD) -j $(JOBS) --target brakkenfold brakkenfold-soak \
		brakkenfold-editor brakkenfold-mapcheck
	./scripts/soak --build $(SANITIZE_BUILD) --seconds $(SECONDS) $(if $(SOAK_SEED),--seed $(SOAK_SEED))

# The Debian package, from a build of its own of only what is installed, with Debian's compiler
# and hardening flags, bindnow too (CMAKE_BUILD_TYPE None adds no others), as a Debian package's
# build would have them. The same tree makes the same bytes wherever it lies: every time in the
# package is SOURCE_DATE_EPOCH, by default the last commit's (scripts/source-date-epoch), and
# CPack packs under umask 022, since the folders an install makes take their modes through the
# umask; it writes every member as root's.
DEB_BUILD ?= build-deb
DEB_FLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
deb: export SOURCE_DATE_EPOCH ?= $(shell scripts/source-date-epoch)
deb: deps
	test -n "$$SOURCE_DATE_EPOCH"
	cmake -S . -B $(DEB_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=None \
		-DCMAKE_CXX_FLAGS="$$($(DEB_FLAGS) CXXFLAGS) $$($(DEB_FLAGS) CPPFLAGS)" \
		-DCMAKE_EXE_LINKER_FLAGS="$$($(DEB_FLAGS) LDFLAGS)" \
		-DBRAKKENFOLD_TESTS=OFF -DBRAKKENFOLD_BENCH=OFF -DBRAKKENFOLD_DATAGEN=OFF
	cmake --build $(DEB_BUILD) -j $(JOBS)
	cd $(DEB_BUILD) && umask 022 && cpack
	lintian --fail-on error,warning $(DEB_BUILD)/brakkenfold_*.deb

# The whole source package and the packages a distribution builds from it (the game's and its
# -dbgsym), all in build-debsrc/ (scripts/source-package): the upstream tarball made from the
# tree, the .dsc and .debian.tar.xz, the packages by dpkg-buildpackage, and the same packages
# again from the .dsc unpacked by dpkg-source; then lintian on the source and the packages,
# their contents against the install rules, and the yard played from them.
# DEB_BUILD_OPTIONS=nocheck leaves out the suite.
DEBSRC_BUILD ?= build-debsrc
debsrc: deps
	rm -rf $(DEBSRC_BUILD)
	scripts/source-package $(DEBSRC_BUILD) $(JOBS)
	python3 tests/dist/deb_package.py --changes $(DEBSRC_BUILD)/brakkenfold_*.changes \
		--build $$(echo $(DEBSRC_BUILD)/brakkenfold-*/obj-$$(dpkg-architecture -qDEB_HOST_GNU_TYPE)) \
		--out $(DEBSRC_BUILD)

# The package's autopkgtest smoke tests (debian/tests) on the packages that make debsrc left, in a
# throwaway chroot that mmdebstrap makes and removes (scripts/autopkgtest-chroot), never on this
# system; the tests' logs go to build-debsrc/autopkgtest/.
autopkgtest: deps
	scripts/autopkgtest-chroot $$(echo $(DEBSRC_BUILD)/brakkenfold_*.changes) $(DEBSRC_BUILD)/autopkgtest

# A release: the tag v<version> (project() in CMakeLists.txt) on the last commit of a clean tree,
# which debian/watch follows once it is pushed (git push origin v<version>).
VERSION = $(shell sed -n 's/^project.brakkenfold VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
release-tag:
	test -n "$(VERSION)"
	git diff --quiet HEAD --
	git tag -a v$(VERSION) -m "brakkenfold $(VERSION)"

clean:
	rm -rf $(BUILD) $(BENCH_BUILD) $(SANITIZE_BUILD) $(DEB_BUILD) $(DEBSRC_BUILD) build-fuzz
