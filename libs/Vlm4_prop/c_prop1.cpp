/*
 * Keeps the rows of a parameter dialog, shows them and hands each one back as a typed value. Add
 * grows two arrays in step, the rows and the values first given, and nfilas_ says how many count.
 * Show and Mostrar go to the installed dialog service when there is one and otherwise open a
 * MultiDialog on the same rows, so edits are found there afterwards by PropertyGet. An acceptance
 * can arrive twice: Termina sets the flags and runs the caller's event while the dialog is still
 * up, and resultado sets them again from the way it was closed.
 */
#include "libs/Vlm4_prop/c_prop1.h"

#include <stdexcept>

#include "common/texto.h"
#include "libs/Vlm4_prop/multidialog.h"

namespace vlm::prop {

namespace {
bool grande = false;
}

bool Grande() { return grande; }

// The value goes to text, back to a number and out with N decimals, so text that is no number
// comes out as zero: "abc" with 2 decimals gives "0.00". With N = 0 "2,75" keeps its comma.
std::string Formatea(const Variante& valor, int N) {
    try {
        std::string s = texto_de_variante(valor);
        // No value given shows as none: "0.00" would be taken for one.
        if (N <= 0 || vlm::Trim(s).empty()) return s;
        if (N > 15) N = 15;
        return S_FM0(S_Val(s), N);
    } catch (...) {
        return {};
    }
}

}  // namespace vlm::prop

namespace {
// Add puts this in place of 0 and Color_Sin_Tocar compares with it, so both must use the same
// constant.
constexpr std::int32_t kColor_Defecto = 16776960;  // light cyan
}

c_Prop1::c_Prop1() = default;
// Defined here and not in the header, where MultiDialog is only declared: destroying the
// unique_ptr needs the complete class.
c_Prop1::~c_Prop1() = default;

T_FilaProp& c_Prop1::fila(std::int32_t n) { return vlm::fila_prop(filas_, nfilas_, n); }
const T_FilaProp& c_Prop1::fila(std::int32_t n) const { return const_cast<c_Prop1*>(this)->fila(n); }

// Both arrays and the count go together, so the next Add is row 1 again. Caption, flags and events
// stay.
void c_Prop1::Clear() {
    filas_.Erase();
    dados_.Erase();
    nfilas_ = 0;
}

std::int32_t c_Prop1::Add(T_Propiedades dType, const std::string& Label, const Variante& Text, std::int16_t AskFor,
                          std::int32_t color, bool Enabled, bool TextLock, std::int16_t Decimales) {
    // 0 means that no colour was given, so a row cannot be given black this way.
    if (color == 0) color = kColor_Defecto;
    std::int32_t n = nfilas_ + 1;
    filas_.ReDimPreserve(n);
    T_FilaProp& f = filas_[static_cast<std::size_t>(n)];
    f = T_FilaProp{};
    f.Label = Label;
    std::string t = vlm::texto_de_variante(Text);
    switch (dType) {
        // Only these three spellings mean yes. "si" and -1 give "No".
        case p4_SiNo_10: f.Text = (t == "1" || t == "Si" || t == "SI") ? "Si" : "No"; break;
        case p7_ValorDc: f.Text = vlm::prop::Formatea(Text, Decimales); break;
        default: f.Text = t; break;
    }
    f.Tipo = static_cast<std::int16_t>(dType);
    f.Color = color;
    f.Enabled = Enabled;
    f.TextLock = TextLock;
    f.AskFor = AskFor;
    f.Decimales = Decimales;
    dados_.ReDimPreserve(n);
    dados_[static_cast<std::size_t>(n)] = Dado{};
    // Keeps the exact value beside its shown text: 2.345 shown with one decimal still reads back
    // as 2.345 if the row is left alone.
    if (dType == p7_ValorDc && (vlm::es_numero(Text) || std::holds_alternative<std::string>(Text)))
        dados_[static_cast<std::size_t>(n)] = Dado{f.Text, vlm::numero_de_variante(Text), true};
    // Set last, so a failure while the arrays grow leaves the count as it was.
    nfilas_ = n;
    return n;
}

void c_Prop1::AddItem(std::int32_t Num, const std::string& Value) { vlm::anade_item(fila(Num), Value); }
void c_Prop1::DefaultItem(std::int32_t Num, std::int32_t Item) { vlm::defecto_item(fila(Num), Item); }
void c_Prop1::DefaulTexo(std::int32_t Num, const std::string& Texto) { vlm::defecto_texto(fila(Num), Texto); }
void c_Prop1::Numero_Necesario(std::int32_t Num) { fila(Num).Numero_Necesario = true; }

// The type held depends on the row: text, int32 for a colour or list position, int16 for yes/no,
// double for a decimal. Reading another type with std::get throws.
Variante c_Prop1::PropertyGet(std::int32_t n) const {
    const T_FilaProp& f = fila(n);
    switch (f.Tipo) {
        case p0_Texto__:
        case p2_RutaFch:
        case p5_Encabez:
        case p6_EnteroP:
        case p9_PtoCapt: return f.Text;
        case p1_Colores: return f.Color;
        case p3_ListaPs: return f.ItemElegido;
        case p4_SiNo_10: return static_cast<std::int16_t>(f.Text == "Si" ? 1 : 0);
        case p7_ValorDc: {
            if (n >= 1 && n <= dados_.UBound()) {
                const Dado& d = dados_[static_cast<std::size_t>(n)];
                // Comparing texts is what tells an untouched row. Any other text is read as a
                // number, 0 if it cannot be read.
                if (d.hay && d.texto == f.Text) return d.valor;
            }
            return s_val(f.Text);
        }
        case p8_ListaTx:
            // A list that never got an item has not even element 0, so its initial choice 0 is
            // refused. With items, 0 gives the empty element 0.
            if (f.ItemElegido < 0 || f.ItemElegido > f.Items.UBound()) throw std::out_of_range("Subscript out of range");
            return f.Items[static_cast<std::size_t>(f.ItemElegido)];
        default: return std::monostate{};
    }
}

double c_Prop1::s_val(const std::string& Valor) {
    try {
        return S_Val(Valor);
    } catch (...) {
        return 0;
    }
}

void c_Prop1::A_GrandeS(bool Tipo) { vlm::prop::grande = Tipo; }

void c_Prop1::resultado(vlm::Cierre c) {
    // The close box is no acceptance: callers that test only Cambios must
    // not run on a closed dialog.
    Cambios = c == vlm::Cierre::Aceptar;
    A_Anular = c != vlm::Cierre::Aceptar;
    if (Cambios) A_Termina1 = false;
}

// The flags are set before the event, so the handler already sees an accepted dialog.
void c_Prop1::Termina() {
    Cambios = true;
    A_Anular = false;
    if (TerminaYA) TerminaYA();
}

void c_Prop1::Show() {
    Cambios = false;
    A_Anular = false;
    if (vlm::Servicio_Dialogos* s = vlm::servicio_dialogos()) {
        vlm::Peticion_Prop p{Caption, vlm::prop::Grande(), &filas_, nfilas_, [this] { Termina(); }};
        resultado(s->Propiedades(p));
        return;
    }
    propd_ = std::make_unique<MultiDialog>(*this, nullptr);
    if (!Forma.empty()) propd_->setObjectName(QString::fromStdString(Forma));
    propd_->carga(Caption);
    propd_->exec();
    // Read before the reset, which destroys the window.
    vlm::Cierre c = propd_->cierre();
    propd_.reset();
    resultado(c);
}

// Returns at once, so no closing result is taken here: the flags stay cleared until Termina
// reports an acceptance.
void c_Prop1::Mostrar(QWidget* FFF) {
    Cambios = false;
    A_Anular = false;
    if (vlm::Servicio_Dialogos* s = vlm::servicio_dialogos()) {
        s->Captura_Mostrada(Caption, filas_, nfilas_);
    } else {
        propd_ = std::make_unique<MultiDialog>(*this, FFF);
        if (!Forma.empty()) propd_->setObjectName(QString::fromStdString(Forma));
        propd_->carga(Caption);
        propd_->show();
    }
    A_Termina1 = false;
}

void c_Prop1::PuntoCercano(std::int32_t punto) {
    // FilaCaptura counts from 0 and rows from 1. A value that names no row is ignored.
    std::int32_t n = FilaCaptura + 1;
    if (n < 1 || n > nfilas_) return;
    std::string t = vlm::texto_de(static_cast<long long>(punto));
    if (propd_ && propd_->isVisible()) propd_->pon_texto_fila(FilaCaptura, t);
    else filas_[static_cast<std::size_t>(n)].Text = t;  // kept for the next showing
}

namespace vlm::prop {

std::int32_t Color_Sin_Tocar(const c_Prop1& p, std::int32_t fila, std::int32_t guardado) {
    const std::int32_t c = std::get<std::int32_t>(p.PropertyGet(fila));
    return guardado == 0 && c == kColor_Defecto ? 0 : c;
}

// With 3 items and no default, a stored 7 comes back as 7 while nothing is chosen, and as 2 once
// the user picks the second item. A stored value inside the list never hides the choice.
std::int32_t Eleccion_Sin_Tocar(const c_Prop1& p, std::int32_t fila, std::int32_t guardado) {
    const std::int32_t elegido = std::get<std::int32_t>(p.PropertyGet(fila));  // checks the row number
    const T_FilaProp& f = p.Filas()[static_cast<std::size_t>(fila)];
    const bool fuera = guardado < 1 || guardado > f.NItems;
    // The choice the window starts with: the default if it lies in the list, else none.
    const std::int32_t cargado = f.ItemDefecto >= 1 && f.ItemDefecto <= f.NItems ? f.ItemDefecto : 0;
    return fuera && f.ItemElegido == cargado ? guardado : elegido;
}

}  // namespace vlm::prop
