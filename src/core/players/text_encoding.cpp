// Checks, converts and case-folds the names in the records file with ICU.
#include "players/text_encoding.h"

#include <memory>

#include <unicode/normalizer2.h>
#include <unicode/ucnv.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace varodex {

namespace {

// The name ICU opens the converter by. Each conversion below opens its own converter, so no
// converter is shared between calls.
constexpr const char* windows_1252 = "windows-1252";

// Lets the unique_ptr close the ICU converter with ucnv_close whenever a Converter goes out of
// scope, early returns included.
struct ConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

// A converter that stops at the first character it cannot map instead of substituting one.
Converter open_windows_1252() {
    UErrorCode status = U_ZERO_ERROR;
    Converter converter(ucnv_open(windows_1252, &status));
    // When ucnv_open fails, no callbacks are set and callers get a null converter.
    if (U_FAILURE(status)) return nullptr;
    // The same status is passed through both setters: an ICU call given a status that already
    // holds a failure does nothing, so the one check on return covers both.
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                        &status);
    ucnv_setFromUCallBack(converter.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                          &status);
    return U_SUCCESS(status) ? std::move(converter) : nullptr;
}

}  // namespace

bool is_valid_utf8(std::string_view text) {
    const auto* s = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t i = 0;
    while (i < length) {
        // Most names are plain ASCII: step over it quickly.
        if (s[i] < 0x80) {
            ++i;
            continue;
        }
        UChar32 c;
        // U8_NEXT moves i past the whole sequence and sets c negative when it is ill-formed, as a
        // lone byte above 0x7F from Windows-1252 text is.
        U8_NEXT(s, i, length, c);
        if (c < 0) return false;
    }
    return true;
}

std::string windows_1252_to_utf8(std::string_view text) {
    std::string out;
    const Converter converter = open_windows_1252();
    if (!converter) return out;
    // Windows-1252 maps each byte to exactly one UTF-16 unit, so the buffer needs as many units as
    // the text has bytes.
    std::u16string wide(text.size(), u'\0');
    UErrorCode status = U_ZERO_ERROR;
    const std::int32_t units =
        ucnv_toUChars(converter.get(), wide.data(), static_cast<std::int32_t>(wide.size()),
                      text.data(), static_cast<std::int32_t>(text.size()), &status);
    // A result that fills the buffer exactly only warns that no terminator was written. Any other
    // failure gives an empty string.
    if (U_FAILURE(status) && status != U_STRING_NOT_TERMINATED_WARNING) return out;
    // Reads the buffer read-only without copying it; units bounds the length.
    icu::UnicodeString(false, wide.data(), units).toUTF8String(out);
    return out;
}

std::optional<std::string> utf8_to_windows_1252(std::string_view text) {
    // Ill-formed input is refused here, before fromUTF8 could turn it into replacement characters.
    if (!is_valid_utf8(text)) return std::nullopt;
    const Converter converter = open_windows_1252();
    if (!converter) return std::nullopt;
    const icu::UnicodeString wide = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
    // One byte a character at most, and never more characters than UTF-16 units.
    std::string out(static_cast<std::size_t>(wide.length()), '\0');
    UErrorCode status = U_ZERO_ERROR;
    const std::int32_t bytes =
        ucnv_fromUChars(converter.get(), out.data(), static_cast<std::int32_t>(out.size()),
                        wide.getBuffer(), wide.length(), &status);
    // A character the code page lacks makes the stop callback fail the whole conversion, so a name
    // is never half converted.
    if (U_FAILURE(status) && status != U_STRING_NOT_TERMINATED_WARNING) return std::nullopt;
    // Cuts the buffer down to the bytes ICU actually wrote.
    out.resize(static_cast<std::size_t>(bytes));
    return out;
}

std::string utf8_or_windows_1252(std::string_view text) {
    // Valid UTF-8 is kept byte for byte. Plain ASCII is the same in both encodings, so it always
    // takes this path.
    if (is_valid_utf8(text)) return std::string(text);
    return windows_1252_to_utf8(text);
}

std::size_t utf8_length(std::string_view text) {
    std::size_t count = 0;
    // Counts each byte that is not a continuation byte (10xxxxxx). For example, "Zoë" is 4 bytes
    // and counts 3.
    for (char ch : text) count += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    return count;
}

std::string fold_case(std::string_view text) {
    // Text that is not UTF-8 is returned unfolded, so two such names match only byte for byte.
    if (!is_valid_utf8(text)) return std::string(text);
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    if (U_FAILURE(status)) return std::string(text);
    icu::UnicodeString wide = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
    // Canonical caseless matching: decompose, fold, decompose again (folding can compose).
    icu::UnicodeString folded = nfd->normalize(wide, status).foldCase(U_FOLD_CASE_DEFAULT);
    folded = nfd->normalize(folded, status);
    // One check serves both normalize calls: after a failure in the first, the second does
    // nothing.
    if (U_FAILURE(status)) return std::string(text);
    std::string out;
    folded.toUTF8String(out);
    return out;
}

}  // namespace varodex
