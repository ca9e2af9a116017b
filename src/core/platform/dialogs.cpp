// What Escape answers in a message box, and the question asked before quitting.
#include "platform/dialogs.h"

namespace varodex {

DialogButton escape_answer(DialogButtons buttons) {
    switch (buttons) {
        case DialogButtons::yes_no: return DialogButton::no;
        case DialogButtons::ok_cancel: return DialogButton::cancel;
        case DialogButtons::ok: break;
    }
    return DialogButton::ok;
}

MessageBoxRequest quit_question() {
    return {"Are You Sure You Want To Quit?", "Quit?", DialogIcon::question, DialogButtons::yes_no,
            DialogButton::no};
}

}  // namespace varodex
