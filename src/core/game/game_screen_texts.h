// The fixed texts the game screen shows.
#pragma once

#include <string>

namespace varodex {

// Captions of the start button.
inline const std::string start_caption = "start";
// end_problem puts this on the start button whenever the problem just ended did not end the game.
inline const std::string next_problem_caption = "Next Problem";
// When a Combat game ends, end_game puts this caption on the start button; it returns before
// writing any game record.
inline const std::string play_again_caption = "Play Again";
// Every kind of game other than Combat ends on this caption, and end_game then writes the game
// record.
inline const std::string show_scores_caption = "show scores";

// The instruction line.
inline const std::string click_purple_squares_text =
    "Click on the correct answer from the purple squares below.";
inline const std::string click_checkboxes_text =
    "Click on the correct answer from the checkboxes below.";
inline const std::string next_problem_instruction = "Please click on next problem button.";
// Goes with show_scores_caption at the end of a game that is not Combat.
inline const std::string show_scores_instruction =
    "Now click on the show scores button to see your results.";
// In Combat, end_game also makes the instruction line visible, because the game timer never shows
// it there.
inline const std::string play_again_instruction =
    "Click on the Play Again button to start another game.";

inline const std::string skip_problem_caption = "Skip Problem";
inline const std::string combat_answer_explanation_text =
    "The correct answer is shown above.  Please click on the next problem button.";
inline const std::string p_combat_instructions_text =
    "P Player - if you see the answer, press the \"P\" key. ";
inline const std::string q_combat_instructions_text =
    "Q Player - if you see the answer, press the \"Q\" key. ";

// Combat's instruction line.
inline const std::string p_answer_instruction = "Player P please click on the correct answer.";
inline const std::string q_answer_instruction = "Player Q please click on the correct answer.";
inline const std::string p_too_long_instruction = "Sorry, Player P, you took too long to answer.";
inline const std::string q_too_long_instruction = "Sorry, Player Q, you took too long to answer.";
inline const std::string steal_time_up_instruction = "Sorry, your steal time is up.";

}  // namespace varodex
