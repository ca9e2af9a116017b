// Fills the five answer squares: the right answer among four wrong ones, in ascending order.
#include "game/answers.h"

#include "state/number_text.h"

namespace varodex {

Answers fill_answers_by_step(int correct, std::span<const int> shown_z, Random& random) {
    // Starting bounds of -1000 and 1000 mean an empty shown_z gives a negative spread and so a
    // step of 1.
    int high = -1000;
    int low = 1000;
    for (int v : shown_z) {
        if (v > high) high = v;
        if (v < low) low = v;
    }
    const int spread = high - low;

    random.reseed();
    // The drawn position, 1 to answer_count, is the square that gets the exact correct value.
    const int pos = random_integer(random, 1, answer_count);

    float step = 1.0f;
    // Squares sit a step apart around the correct one; e.g. correct 10, shown values from 0 to 20
    // (spread 20, step 4), pos 3 gives 2, 6, 10, 14, 18, the others rounded half to even.
    if (spread > 5) step = 0.2f * static_cast<float>(spread);

    Answers answers{};
    for (int p = 1; p <= answer_count; ++p) {
        const float value = static_cast<float>(correct) - step * static_cast<float>(pos - p);
        answers[static_cast<std::size_t>(p - 1)] =
            p == pos ? correct : static_cast<int>(round_half_even(value));
    }
    return answers;
}

Answers fill_answers_with_distractor(int distractor, int correct, Random& random) {
    random.reseed();
    int pos = random_integer(random, 1, answer_count);
    // The correct answer stays off the first square when above the distractor and off the last
    // when not, so the distractor can take an end square.
    if (correct > distractor) {
        if (pos == 1) pos = 2;
    } else if (pos == answer_count) {
        pos = answer_count - 1;
    }

    Answers answers{};
    for (int p = 1; p <= answer_count; ++p) {
        // Steps of 2 around the correct value; the distractor then replaces the first square if
        // below all, the last if above all, or the lower of two neighbours it lies strictly
        // between, never the correct one. E.g. correct 10, distractor 7, pos 2: 8, 10, 12, 14, 16
        // becomes 7, 10, 12, 14, 16.
        answers[static_cast<std::size_t>(p - 1)] = correct - 2 * (pos - p);
    }

    if (distractor < answers.front()) answers.front() = distractor;
    if (distractor > answers.back()) answers.back() = distractor;
    for (int p = 1; p < answer_count; ++p) {
        const auto i = static_cast<std::size_t>(p - 1);
        if (p != pos && answers[i] < distractor && distractor < answers[i + 1]) {
            answers[i] = distractor;
        }
    }
    return answers;
}

}  // namespace varodex
