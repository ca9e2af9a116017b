// Turns a failure of the player records into the message box the player sees.
#include "state/records_port.h"

namespace varodex {

MessageBoxRequest records_problem_box(const RecordsProblem& problem) {
    return {problem.message, "Player Records", DialogIcon::exclamation, DialogButtons::ok,
            DialogButton::ok};
}

}  // namespace varodex
