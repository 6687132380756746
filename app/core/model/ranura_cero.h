#pragma once
// The current drawing's scratch text record 0, lent to a painter that writes
// a label through it (the grade line's labels, the grid and scale figures, a
// block's texts, a section's crossfall labels, a lone overlay label) and put
// back as it was when the painter ends, the array's size too: the record is
// saved with the drawing, and a redraw never writes the drawing.
#include "app/core/model/estado.h"
#include "types/records.h"

class Ranura_Cero_Prestada {
public:
    Ranura_Cero_Prestada() {
        auto& T = Dibujo_Actual.TeX.TeX;
        habia_ = T.UBound() >= 0;
        dimensionada_ = T.dimensioned();
        if (habia_) antes_ = T[0];
        else T.ReDim(0);
    }
    ~Ranura_Cero_Prestada() {
        auto& T = Dibujo_Actual.TeX.TeX;
        if (habia_) {
            if (T.UBound() >= 0) T[0] = std::move(antes_);
        } else if (T.UBound() == 0) {
            if (dimensionada_) T.ReDim(-1);
            else T.Erase();
        }
    }
    Ranura_Cero_Prestada(const Ranura_Cero_Prestada&) = delete;
    Ranura_Cero_Prestada& operator=(const Ranura_Cero_Prestada&) = delete;
    // The lent record.
    T_Texto& ranura() {
        auto& T = Dibujo_Actual.TeX.TeX;
        if (T.UBound() < 0) T.ReDim(0);
        return T[0];
    }

private:
    bool habia_ = false, dimensionada_ = false;
    T_Texto antes_;
};
