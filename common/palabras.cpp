#include "common/palabras.h"

std::int32_t S_Palabras0(std::string_view entrada, VArray<std::string>& words) {
    words.ReDim(0);
    if (entrada.empty()) return 0;
    std::string t(entrada);
    t += ' ';
    const std::size_t L = t.size();
    auto separa = [](char c) { return c == ' ' || c == ','; };
    std::size_t i = 0;
    while (i < L && t[i] == ' ') ++i;
    std::int32_t N = 0;
    std::string w;
    while (i < L) {
        std::string c(1, t[i]);
        if (t[i] == '"' && w.empty()) {
            // A quoted word only when its closing quote ends it.
            const std::size_t j = t.find('"', i + 1);
            if (j != std::string::npos && j + 1 < L && separa(t[j + 1])) {
                c = j == i + 1 ? std::string(" ") : t.substr(i + 1, j - i - 1);
                i = j;
            }
        }
        if (c.size() != 1 || !separa(c[0])) {
            w += c;
            ++i;
            continue;
        }
        // The word ends at s; of the blanks and commas after it, each comma
        // but the first of the run (counting s) adds an empty word.
        char s = c[0];
        words.push_back(std::move(w));
        ++N;
        for (++i; i < L && separa(t[i]); ++i) {
            if (t[i] != ',') continue;
            if (s == ',') {
                words.push_back({});
                ++N;
            }
            s = ',';
        }
        w.clear();
    }
    return N;
}

void S_Palabras(std::string_view texto, std::int32_t& count, VArray<std::string>& words) {
    if (texto.find_first_not_of(' ') == std::string_view::npos) {
        count = 0;
        return;
    }
    count = S_Palabras0(texto, words);
}
