# The two commands of the README: `make run` and `make test`.
# The gates CI adds (.ci/run runs them all): `make asan`, `make format-check`, `make tidy`.
.PHONY: run test build deps bench clean asan format-check tidy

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
	rm -rf build build-asan
