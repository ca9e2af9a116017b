// Printing a help topic: on the default printer, or on one the player chooses.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace varodex {

struct PrintResult {
    PrintResult() = default;
    PrintResult(bool succeeded, std::string why) : ok(succeeded), error(std::move(why)) {}
    // The player closed the choice of printer.
    static PrintResult cancelled_choice() {
        PrintResult result(false, {});
        result.cancelled = true;
        return result;
    }

    bool ok = true;
    std::string error;  // what went wrong, for the player, when not ok
    // Where the pages went, one line for the player, when ok ("The topic was sent to the
    // printer ...").
    std::string destination;
    bool cancelled = false;  // the player closed the choice of printer: nothing to tell
};

class Printer {
public:
    virtual ~Printer() = default;
    // Prints the lines one below the other as one document.
    virtual PrintResult print_lines(const std::string& document_name,
                                    const std::vector<std::string>& lines) = 0;
};

}  // namespace varodex
