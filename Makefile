# The two commands of the README: `make run` and `make test`.
# The gates CI adds (.ci/run runs them all): `make asan`, `make format-check`, `make tidy`.
.PHONY: run test build deps bench package clean asan format-check tidy

run: build
	mkdir -p play && cd play && ../build/varodex

test: build
	ctest --preset default

build: deps
	@[ -f build/build.ninja ] || cmake --preset default
	cmake --build --preset default

deps:
	scripts/install-deps

bench: build
	scripts/run-bench

package: build
	cmake --build --preset default --target package

# Every test again, built by clang with AddressSanitizer and UndefinedBehaviorSanitizer.
asan: deps
	@[ -f build-asan/build.ninja ] || cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

format-check:
	scripts/check-format

tidy: build
	scripts/check-tidy build

clean:
	rm -rf build build-asan build-fuzz build-soak

# By hand, not part of `make test`: the fuzz targets, FUZZ_SECONDS each, and the soak player.
.PHONY: fuzz soak
FUZZ_SECONDS ?= 300
SOAK_GAMES ?= 1000

fuzz:
	scripts/install-deps
	FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/run-fuzz

soak:
	scripts/install-deps
	SOAK_GAMES=$(SOAK_GAMES) scripts/run-soak
