/*
 * Keeps a list of typed property rows, shows it without blocking and reports what the user does
 * through callbacks. Muestra opens a window, or hands the rows to a dialog service when one is
 * installed. Pulsa_Captura notes the row that asked for a pick in FilaCaptura, and PuntoCercano
 * later writes the answer into that row. Rows count from 1 while FilaCaptura and the control
 * indexes count from 0, so control 3 is row 4. Accepting or cancelling closes the list before the
 * owner is told.
 */
#include "libs/Vlm4_Captura/c_captura1.h"

#include "common/texto.h"
#include "libs/Vlm4_Captura/f_captura.h"
#include "libs/Vlm4_Sis/servicio_dialogos.h"
#include "libs/Vlm4_prop/c_prop1.h"
#include "libs/Vlm4_prop/ventana_filas.h"

c_captura1::c_captura1() = default;

c_captura1::~c_captura1() {
    if (ventana_) {
        ventana_->desliga();
        delete ventana_;
    }
}

void c_captura1::Clear() {
    filas_.Erase();
    nfilas_ = 0;
}

void c_captura1::AddItem(std::int32_t Num, const std::string& Value) {
    vlm::anade_item(vlm::fila_prop(filas_, nfilas_, Num), Value);
}
void c_captura1::DefaultItem(std::int32_t Num, std::int32_t Item) {
    vlm::defecto_item(vlm::fila_prop(filas_, nfilas_, Num), Item);
}
void c_captura1::DefaulTexo(std::int32_t Num, const std::string& Texto) {
    vlm::defecto_texto(vlm::fila_prop(filas_, nfilas_, Num), Texto);
}

std::int32_t c_captura1::Add(T_Propiedades dType, const std::string& Label, const Variante& Text, std::int16_t AskFor,
                             std::int32_t Color, bool Enabled, bool TextLock, std::int16_t Decimales) {
    // 0, which is also the default argument, means no colour was given, so Add cannot store a row
    // with colour 0.
    if (Color == 0) Color = 16776960;
    std::int32_t n = nfilas_ + 1;
    filas_.ReDimPreserve(n);
    T_FilaProp& f = filas_[static_cast<std::size_t>(n)];
    f = T_FilaProp{};
    f.Label = Label;
    switch (dType) {
        // Yes/no rows take their answer as a number: 1 is "Si".
        case p4_SiNo_10: f.Text = vlm::numero_de_variante(Text) == 1 ? "Si" : "No"; break;
        case p6_EnteroP:
        case p9_PtoCapt:
        case p9_PolCapt: f.Text = S_FM0(vlm::numero_de_variante(Text), 0); break;
        // Only the text is held to 15 decimals: with Decimales 20 it is written with 15, and the
        // row still keeps 20.
        case p7_ValorDc: f.Text = S_FM0(vlm::numero_de_variante(Text), Decimales > 15 ? 15 : Decimales); break;
        default: f.Text = vlm::texto_de_variante(Text); break;
    }
    f.Tipo = static_cast<std::int16_t>(dType);
    f.Color = Color;
    f.Enabled = Enabled;
    f.TextLock = TextLock;
    f.AskFor = AskFor;
    f.Decimales = Decimales;
    // The count goes up last: if converting the value throws, the list keeps its old length and
    // the next Add resets and reuses the slot.
    nfilas_ = n;
    return n;
}

// The type of the result follows the row's type: a number for colours, list positions, yes/no and
// decimal rows, text for others. A polyline capture row gives an empty value here; its text
// reaches the owner in TerminaYA.
Variante c_captura1::PropertyGet(std::int32_t N) const {
    const T_FilaProp& f = vlm::fila_prop(const_cast<Filas_Prop&>(filas_), nfilas_, N);
    switch (f.Tipo) {
        case p6_EnteroP:
        case p9_PtoCapt: return S_FM0(f.Text, 0);
        case p9_PolCapt: return std::monostate{};
        case p0_Texto__:
        case p2_RutaFch:
        case p5_Encabez: return f.Text;
        case p1_Colores: return f.Color;
        case p3_ListaPs: return f.ItemElegido;
        case p4_SiNo_10: return static_cast<std::int16_t>(f.Text == "Si" ? 1 : 0);
        case p7_ValorDc: return c_Prop1::s_val(f.Text);
        case p8_ListaTx:
            // With no valid choice, or an empty list, there is no item text to give, so this
            // throws.
            if (f.ItemElegido < 0 || f.ItemElegido > f.Items.UBound()) throw std::out_of_range("Subscript out of range");
            return f.Items[static_cast<std::size_t>(f.ItemElegido)];
        default: return std::monostate{};
    }
}

bool c_captura1::Abierta() const { return abierta_sin_ventana_ || (ventana_ && ventana_->isVisible()); }

void c_captura1::cierra_ventana() {
    abierta_sin_ventana_ = false;
    if (!ventana_) return;
    f_captura* v = ventana_;
    // The member is cleared before the window is touched, so a call that comes back here meanwhile
    // finds nothing to close. The window may be running the very handler that led here, hence
    // deleteLater.
    ventana_ = nullptr;
    v->desliga();
    v->cierra_sin_aviso();
    v->deleteLater();
}

void c_captura1::Muestra(QWidget* ff) {
    // Rows may have changed since the window was built: it is built again.
    cierra_ventana();
    // Caption is public and may change while the list is open; Acepta returns the title that was
    // shown.
    titulo_mostrado_ = Caption;
    vlm::prepara_filas_al_cargar(filas_, nfilas_);
    if (vlm::Servicio_Dialogos* s = vlm::servicio_dialogos()) {
        // Set before the call, so that an answer given from inside Captura_Mostrada can clear it
        // through cierra_ventana.
        abierta_sin_ventana_ = true;
        s->Captura_Mostrada(Caption, filas_, nfilas_);
        return;
    }
    ventana_ = new f_captura(*this, ff);
    ventana_->carga(Caption);
    ventana_->aplica_fuente();
    ventana_->show();
}

void c_captura1::PuntoCercano(std::int32_t Punto, std::int16_t nDib) {
    std::int32_t n = FilaCaptura + 1;
    // The pick may arrive after the rows were cleared or cut down; it is then dropped.
    if (n < 1 || n > nfilas_) return;
    std::string t = vlm::texto_de_captura(Punto, nDib);
    if (ventana_ && ventana_->isVisible()) ventana_->pon_texto_fila(FilaCaptura, t);
    else filas_[static_cast<std::size_t>(n)].Text = t;
}

void c_captura1::Pulsa_Captura(std::int32_t c) {
    if (c < 0 || c >= nfilas_) return;
    FilaCaptura = c;
    const T_FilaProp& f = filas_[static_cast<std::size_t>(c + 1)];
    // Point rows report their control index, polyline rows -1. For a polyline at control 3 the
    // handler gets Index -1 and finds the 3 in Fila, which is why Fila is set before the call.
    std::int16_t index = f.Tipo == p9_PolCapt ? -1 : static_cast<std::int16_t>(c);
    Fila = static_cast<std::int16_t>(FilaCaptura);
    // The owner's handler runs from the button's click: a failure is told
    // here and the capture goes on (nothing above a Qt handler may throw).
    try {
        if (PtoCaptura1) PtoCaptura1(index, 0);
    } catch (...) {
        vlm::prop::Mensaje_Critico("Propd_PtoCaptura - Error nº ", std::current_exception());
    }
}

void c_captura1::Acepta() {
    Cambios = true;
    A_Anular = false;
    // The texts are copied out before the owner is called, so its handler may clear or refill the
    // rows. Two rows give Dat 2 and three elements: the title at 0, the texts at 1 and 2.
    VArray<std::string> r;
    r.ReDim(nfilas_);
    r[0] = titulo_mostrado_;
    for (std::int32_t i = 1; i <= nfilas_; ++i) r[static_cast<std::size_t>(i)] = filas_[static_cast<std::size_t>(i)].Text;
    cierra_ventana();
    if (TerminaYA) TerminaYA(static_cast<std::int16_t>(nfilas_), r);
}

void c_captura1::Cancela() {
    cierra_ventana();
    if (Anulada) Anulada();
}

void c_captura1::Escapa() {
    cierra_ventana();
    if (Anulada) Anulada();
}
