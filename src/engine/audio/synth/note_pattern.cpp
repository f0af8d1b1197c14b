/*
 * Turns pattern text into a flat list of notes placed on numbered steps. One reader walks the
 * words, expanding repeats and going into named phrases by recursion, while its step counter and
 * word count run on through all of them. Notes are therefore listed in order of their steps.
 */
#include "engine/audio/synth/note_pattern.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/text/parsing.h"

namespace knockabout {
namespace {

constexpr int MaxPhraseDepth = 8;
constexpr int MaxWords = 20'000;
constexpr float SoftHitVolume = 0.45f;

float PitchOf(std::string_view note) {
    // A letter's place in this text is its distance from C in semitones.
    constexpr std::string_view letters = "C D EF G A B";
    const std::size_t letter = note.empty() ? letters.npos : letters.find(note.front());
    // An empty note, as in "C4++E4", would make `substr` throw another exception; the "?" leads it
    // to the refusal below.
    const std::string_view accidental = note.size() < 2 ? "?" : note.substr(1, note.size() - 2);
    if (letter == letters.npos || !(accidental.empty() || accidental == "#" || accidental == "b") ||
        note.back() < '0' || note.back() > '8') {
        throw std::invalid_argument(fmt::format("\"{}\" is neither a note nor a phrase", note));
    }
    // For "F#3" this is 36 + 5 + 1 = 42, which is 15 semitones below A4, so about 185 Hz.
    const int semitone =
        (note.back() - '0') * 12 + static_cast<int>(letter) + (accidental == "#") - (accidental == "b");
    constexpr int a4 = 4 * 12 + 9;
    return 440 * std::exp2(static_cast<float>(semitone - a4) / 12);
}

class PatternReader {
public:
    explicit PatternReader(const Phrases& phrases) : _phrases(phrases) {}

    void Read(std::string_view pattern, int depth) {
        if (depth > MaxPhraseDepth) throw std::invalid_argument("a phrase contains itself");
        std::istringstream words{std::string(pattern)};
        for (std::string word; words >> word;) {
            // `TakeCount` runs once and also cuts the star off `word`, so "C4*3" reads "C4" three
            // times.
            for (int left = TakeCount(word); left > 0; --left) ReadWord(word, depth);
        }
    }

    std::vector<PatternNote> Notes;

private:
    static int TakeCount(std::string& word) {
        const std::size_t star = word.find('*');
        if (star == word.npos) return 1;
        const int count = ParseNumber<int>(std::string_view(word).substr(star + 1)).value_or(0);
        if (count < 1) throw std::invalid_argument(fmt::format("\"{}\" needs a count after its star", word));
        word.resize(star);
        return count;
    }

    void ReadWord(const std::string& word, int depth) {
        // Counts bar lines, phrase names and repeats too, which bounds the work when repeated
        // phrases nest inside each other.
        if (++_words > MaxWords) throw std::invalid_argument("the pattern is too long");
        if (word == "|") return;
        // Phrases are looked up before holds, rests and hits, so a phrase named "x" replaces the
        // hit. The name takes no step itself; only the words inside it do.
        if (const auto phrase = _phrases.find(word); phrase != _phrases.end()) return Read(phrase->second, depth + 1);

        if (word == "-") {
            // Lengthens the whole last chord: "C4+E4 - -" gives two notes at step 0, each with 2
            // held steps. After a rest the range is empty, so nothing is held.
            for (std::size_t i = _firstSounding; i < Notes.size(); ++i) ++Notes[i].HeldSteps;
        } else {
            _firstSounding = Notes.size();
            if (word != ".") AddNotes(word);
        }
        ++_step;
    }

    void AddNotes(const std::string& word) {
        if (word == "x" || word == "o") {
            Notes.push_back({.Step = _step, .Volume = word == "x" ? 1 : SoftHitVolume});
            return;
        }
        std::istringstream chord(word);
        for (std::string note; std::getline(chord, note, '+');)
            Notes.push_back({.Step = _step, .Pitch = PitchOf(note)});
    }

    const Phrases& _phrases;
    int _step = 0;
    int _words = 0;
    std::size_t _firstSounding = 0;
};

}  // namespace

std::vector<PatternNote> ParseNotePattern(std::string_view pattern, const Phrases& phrases) {
    PatternReader reader(phrases);
    reader.Read(pattern, 0);
    return std::move(reader.Notes);
}

}  // namespace knockabout
