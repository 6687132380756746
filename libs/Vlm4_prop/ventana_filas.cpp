/*
 * Shows a list of property rows as lines of Qt controls and writes the user's edits straight into
 * the caller's rows. carga must run before the window is shown: it builds the controls and
 * connects their signals, which carry a control index that fila_de_control turns back into a row,
 * or into null when that row is gone. The highlighted row, fila_actual_, moves with the clicks and
 * focus changes seen by eventFilter. Accepting passes through valores_leidos first. cierra and
 * closeEvent share cerrada_, so the outcome and the window position are recorded once.
 */
#include "libs/Vlm4_prop/ventana_filas.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

#include "common/errores.h"
#include "common/numero_escrito.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Sis/c_color.h"
#include "libs/Vlm4_Sis/c_dialog.h"
#include "libs/Vlm4_Sis/f_archivo.h"
#include "libs/Vlm4_Sis/ventanas_sis.h"
#include "libs/Vlm4_prop/disposicion_filas.h"
#include "platform/dialogs/dialogos.h"
#include "platform/gdi/nombres_controles.h"
#include "platform/window/ventana_qt.h"

namespace vlm::prop {

// Meant to be called from catch blocks: an exception thrown while the box is built or shown is
// swallowed, so reporting one error does not raise another from there.
void Mensaje_Critico(const std::string& prefijo, std::exception_ptr e) {
    ErrorInfo i = error_de(e);
    try {
        platform::dialogos().MsgBox(mensaje_de_error(prefijo, i), platform::msg::Critical, i.fuente);
    } catch (...) {
    }
}

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
bool es_captura(int tipo) { return tipo == p9_PtoCapt || tipo == p9_PolCapt; }
}  // namespace

// filas, nfilas and fila_captura are kept as references, so the caller's variables must outlive
// the window. That is also how a row count changed by the caller while the window is open is
// noticed here.
Ventana_Filas::Ventana_Filas(Filas_Prop& filas, const std::int32_t& nfilas, std::int32_t& fila_captura, Forma forma,
                             QWidget* padre)
    : QDialog(padre), filas_(filas), nfilas_(nfilas), fila_captura_(fila_captura), forma_(forma) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

// Maps a 0-based control index to its 1-based row. With cargadas_ = 5 and nfilas_ since reduced to
// 3, c = 2 gives row 3, while c = 3 gives n = 4 and null. Ask again after anything that can run
// the caller's code or an event loop, rather than keeping the pointer.
T_FilaProp* Ventana_Filas::fila_de_control(std::int32_t c) {
    // Controls of rows no longer in the list (Clear or Add while open) reach nothing.
    std::int32_t n = c + 1;
    if (c < 0 || c >= cargadas_ || n > nfilas_ || n > filas_.UBound()) return nullptr;
    return &filas_[static_cast<std::size_t>(n)];
}

// Call it once per window: the control vectors are appended to, not cleared. They stay parallel
// because every row gets all six controls, whatever its type, and only the visible ones differ.
void Ventana_Filas::carga(const std::string& titulo) {
    titulo_ = titulo;
    // These values already describe a close from the title bar, since closeEvent leaves the A_
    // flags alone. aceptar and cancelar overwrite them.
    A_Cancelar = false;
    A_Sal = true;
    cierre_ = vlm::Cierre::Ventana;
    const int H = ALTO_FILA;
    auto px = [this](double tw) { return vlm::sis::pixeles(this, tw); };
    int L = px(forma_.L_twips);
    const int W = forma_.W_px, B = px(240);
    const int LL = px(60);
    int LW = px(forma_.LW_twips);
    int ancho = px(forma_.ancho_twips);
    {
        // A label longer than its designed column widens the column and the
        // window by what it lacks: every caption reads whole.
        QFont normal = font(), negrita = font();
        // Headings are measured in bold because they are drawn in bold; the plain font would make
        // them look narrower than they are.
        negrita.setBold(true);
        const QFontMetrics fn(normal), fb(negrita);
        std::string sangria;
        int falta = 0;
        for (std::int32_t i = 1; i <= nfilas_ && i <= filas_.UBound(); ++i) {
            const T_FilaProp& f = filas_[static_cast<std::size_t>(i)];
            const bool cabecera = f.Tipo == p5_Encabez;
            const int necesita =
                (cabecera ? fb : fn).horizontalAdvance(q(cabecera ? f.Label : sangria + f.Label)) + 2;
            // Rows after the first heading are indented, so the indent counts towards their width.
            // The building loop below applies the same rule, and the two must agree or the
            // measured widths will not fit.
            if (cabecera) sangria = "     ";
            // Labels below the first row are LW - 1 wide. With LW = 135 and a caption needing 160,
            // falta is 160 - 134 = 26; LW becomes 161 and the label gets exactly 160.
            falta = std::max(falta, necesita - (LW - 1));
        }
        // The three grow together: the value column moves right by what the labels gained and
        // keeps its own width.
        LW += falta;
        L += falta;
        ancho += falta;
    }

    fraBot = new QWidget(this);
    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), fraBot);
    cmdCancelar = new QPushButton(QStringLiteral("Cancelar"), fraBot);
    // QDialog presses an auto-default button when Enter is typed in a text box. Turning that off
    // keeps Enter from accepting or cancelling the list while a row is being edited.
    cmdAceptar->setAutoDefault(false);
    cmdCancelar->setAutoDefault(false);
    const int bw = px(1215), bh = px(345);
    fraBot->resize(ancho, px(585));
    cmdAceptar->setGeometry(ancho - bw - px(200), px(135), bw, bh);
    cmdCancelar->setGeometry(cmdAceptar->x() - bw - px(200), px(135), bw, bh);
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { aceptar(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cancelar(); });
    setWindowTitle(q(titulo));
    resize(ancho, (nfilas_ + 1) * (H + 2) + px(100));  // provisional height
    vlm::sis::Lee_Pos_Centrando(*this, titulo, "Propiedades");

    sangria_.clear();
    fila_actual_ = 0;
    lineas_h_.clear();
    iniciales_.clear();
    int Y = 0;
    try {
        // Bounded by both the declared count and the array's real upper limit, so a count larger
        // than the array does not read past it.
        for (std::int32_t i = 1; i <= nfilas_ && i <= filas_.UBound(); ++i) {
            const std::int32_t c = i - 1;
            T_FilaProp& f = filas_[static_cast<std::size_t>(i)];
            const int y = y_de_fila(i, H);
            Y = y;
            auto* lab = new QLabel(this);
            auto* tx = new QLineEdit(this);
            tx->setFrame(false);
            tx->setCursor(Qt::IBeamCursor);
            if (i == 1) {
                lab->setGeometry(LL, 2, LW, H);
                tx->setGeometry(L, 2, W, H);
            } else {
                lab->setGeometry(LL, y + 1, LW - 1, H - 1);
                int w = W - 1;
                // Leaves room at the right for the "..." button, which is B wide and starts at L +
                // W - B.
                if (f.Tipo == p2_RutaFch) w = W - B - 1;
                // Makes room for the capture button. With the default W of 151 the box is 108
                // wide, while the button starts at 98, so they overlap by 10 pixels and the button
                // has to lie on top. p9_PolCapt rows are narrowed only in the capture form, the
                // one where they show a button.
                if (es_captura(f.Tipo) && (forma_.captura || f.Tipo == p9_PtoCapt)) w = W - 43;
                tx->setGeometry(L, y + 2, w, H - 2);
            }
            auto* pic = new Muestra_Color(this);
            pic->setGeometry(L, y + 3, W - B, H - 4);
            pic->setAutoFillBackground(true);
            pic->setFocusPolicy(Qt::ClickFocus);
            auto* cb = new QToolButton(this);
            cb->setText(QStringLiteral("..."));
            cb->setGeometry(L + W - B, y + 2, B, px(270) - 1);
            auto* pto = new QToolButton(this);
            pto->setText(forma_.captura ? (f.Tipo == p9_PolCapt ? QStringLiteral("<<") : QStringLiteral("<"))
                                        : QStringLiteral("<<"));
            pto->setGeometry(L + 98, y + 2, px(585), px(255));
            auto* lista = new QComboBox(this);
            lista->setEditable(false);
            lista->setGeometry(L, y, W + 2, px(315));
            lineas_h_.push_back(y - 1);

            const int t = f.Tipo;
            // The type decides which of the six controls are seen. Type 10 shows its text box and
            // button only in the capture form, and a heading shows nothing but its label.
            tx->setVisible(t == 0 || t == 2 || t == 4 || t == 6 || t == 7 || t == 9 || (forma_.captura && t == 10));
            pic->setVisible(t == 1);
            cb->setVisible(t == 1 || t == 2);
            lista->setVisible(t == 3 || t == 8);
            pto->setVisible(t == 9 || (forma_.captura && t == 10));
            pto->raise();

            if (t == 1) {
                QPalette p = pic->palette();
                p.setColor(QPalette::Window, vlm::sis::qcolor_de(f.Color));
                pic->setPalette(p);
            }
            Label.push_back(lab);
            Text.push_back(tx);
            CB.push_back(lista);
            PicColor.push_back(pic);
            ColBut.push_back(cb);
            cmdPto.push_back(pto);
            // Must be set before the list's default is selected below: fila_de_control refuses
            // indexes from cargadas_ up, so the handler for this row (c = i - 1) would otherwise
            // find no row and lose the default.
            cargadas_ = i;

            if (t == 3 || t == 8) {
                for (std::int32_t k = 1; k <= f.NItems && k <= f.Items.UBound(); ++k)
                    lista->addItem(q(f.Items[static_cast<std::size_t>(k)]));
                // Adding the first item to an empty combo box selects it. The selection is cleared
                // before the signals are connected, so a row without a valid default keeps its
                // ItemElegido untouched.
                lista->setCurrentIndex(-1);
                connect(lista, &QComboBox::currentIndexChanged, this, [this, c](int idx) {
                    if (T_FilaProp* r = fila_de_control(c)) r->ItemElegido = idx + 1;
                });
                // currentIndexChanged stays silent when the user picks the item already selected;
                // activated covers that case.
                connect(lista, &QComboBox::activated, this, [this, c](int idx) {
                    if (T_FilaProp* r = fila_de_control(c)) r->ItemElegido = idx + 1;
                });
                // Runs after the connections on purpose, so that the default reaches the row too:
                // ItemDefecto = 3 selects index 2, and the handler stores ItemElegido = 3. Values
                // outside 1 to NItems select nothing.
                if (f.ItemDefecto - 1 >= 0 && f.ItemDefecto - 1 <= f.NItems - 1) lista->setCurrentIndex(f.ItemDefecto - 1);
            }
            QFont fl = lab->font();
            if (t == p5_Encabez) {
                fl.setBold(true);
                lab->setText(q(f.Label));
                sangria_ = "     ";
            } else {
                fl.setBold(false);
                lab->setText(q(sangria_ + f.Label));
            }
            lab->setFont(fl);
            tx->setText(q(f.Text));
            // Kept for valores_leidos, which compares against it to tell a changed row from one
            // left as shown.
            iniciales_.push_back(f.Text);
            tx->setReadOnly(f.TextLock);
            tx->setEnabled(f.Enabled);
            lista->setEnabled(f.Enabled);
            cb->setEnabled(f.Enabled);

            // Connected after the initial setText, so loading does not write back to the row. From
            // here on, any change to the box, typed or made by code, updates the row's Text.
            connect(tx, &QLineEdit::textChanged, this, [this, c](const QString& s) {
                if (T_FilaProp* r = fila_de_control(c)) r->Text = s.toStdString();
            });
            connect(cb, &QToolButton::clicked, this, [this, c] { elige(c); });
            connect(pic, &Muestra_Color::doble, this, [this, c] { elige(c); });
            connect(pto, &QToolButton::clicked, this, [this, c] { captura(c); });
            // eventFilter needs to see clicks, focus changes and keys on all six controls to keep
            // the highlight on the row in use.
            for (QWidget* w : {static_cast<QWidget*>(lab), static_cast<QWidget*>(tx), static_cast<QWidget*>(lista),
                               static_cast<QWidget*>(pic), static_cast<QWidget*>(cb), static_cast<QWidget*>(pto)})
                w->installEventFilter(this);
        }
    } catch (...) {
        // The window still opens with the rows built so far. A row that failed after being counted
        // has no entry in iniciales_, which is why valores_leidos checks that size as well.
        Mensaje_Critico("Inicia Propiedades - Error nº ", std::current_exception());
    }
    // The design's names (a row's controls "Text_0" for row 1), which a
    // user's script and the controls census look for.
    vlm::ui::Nombra(Label, "Label");
    vlm::ui::Nombra(Text, "Text");
    vlm::ui::Nombra(CB, "CB");
    vlm::ui::Nombra(PicColor, "PicColor");
    vlm::ui::Nombra(ColBut, "ColBut");
    vlm::ui::Nombra(cmdPto, "cmdPto");
    vlm::ui::Nombra(*fraBot, "fraBot");
    vlm::ui::Nombra(*cmdAceptar, "cmdAceptar");
    vlm::ui::Nombra(*cmdCancelar, "cmdCancelar");
    // Buttons below the last row; the frame 1.4 times its design height.
    fraBot->resize(ancho, static_cast<int>(px(585) * 1.4));
    // Y still holds the top of the last row built, or 0 when there were none, so the frame follows
    // the rows really present. The provisional height set earlier is replaced by setFixedSize.
    fraBot->move(0, Y + H + 3);
    linea_v_x_ = L - 3;
    linea_v_alto_ = Y + H + 2;
    lineas_h_.push_back(Y + H + 2);
    setFixedSize(ancho, fraBot->y() + fraBot->height() + px(300) / 3);
    vlm::sis::Ajusta_a_Pantallas(*this);
    vlm::sis::Mantiene_en_Pantalla(*this);
    installEventFilter(this);
    if (!Label.empty()) señala(0);
}

void Ventana_Filas::paintEvent(QPaintEvent* e) {
    QDialog::paintEvent(e);
    QPainter p(this);
    p.setPen(Qt::black);
    for (int y : lineas_h_) p.drawLine(0, y, width(), y);
    p.drawLine(linea_v_x_, 0, linea_v_x_, linea_v_alto_);
}

// Moves the highlight to control index c: the previous label gets its plain look back, the new one
// takes the system highlight colours, and the focus follows by row type. An index outside the
// labels is ignored.
void Ventana_Filas::señala(std::int32_t c) {
    try {
        if (c < 0 || c >= static_cast<std::int32_t>(Label.size())) return;
        QPalette sistema = QApplication::palette();
        if (c != fila_actual_ && fila_actual_ >= 0 && fila_actual_ < static_cast<std::int32_t>(Label.size())) {
            QLabel* a = Label[static_cast<std::size_t>(fila_actual_)];
            a->setAutoFillBackground(false);
            QPalette p = a->palette();
            p.setColor(QPalette::WindowText, sistema.color(QPalette::ButtonText));
            a->setPalette(p);
        }
        QLabel* l = Label[static_cast<std::size_t>(c)];
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, sistema.color(QPalette::Highlight));
        p.setColor(QPalette::WindowText, sistema.color(QPalette::HighlightedText));
        l->setPalette(p);
        // Set before the focus is moved. setFocus raises a FocusIn that comes back through
        // eventFilter, which calls señala only if the row differs from fila_actual_; updating it
        // later would make the two call each other again.
        fila_actual_ = c;
        foco_por_tipo(c);
    } catch (...) {
        Mensaje_Critico("Señala Label - Error nº ", std::current_exception());
    }
}

void Ventana_Filas::foco_por_tipo(std::int32_t c) {
    T_FilaProp* f = fila_de_control(c);
    if (!f) return;
    const std::size_t k = static_cast<std::size_t>(c);
    switch (f->Tipo) {
        case p1_Colores: PicColor[k]->setFocus(); break;
        case p3_ListaPs:
        case p8_ListaTx: CB[k]->setFocus(); break;
        case p2_RutaFch:
        case p9_PtoCapt: Text[k]->setFocus(); break;
        default: break;
    }
}

// Anything other than "Si" turns into "Si", an empty text included. The row itself is updated by
// the box's textChanged handler.
void Ventana_Filas::alterna(std::int32_t c) {
    T_FilaProp* f = fila_de_control(c);
    if (!f || f->Tipo != p4_SiNo_10) return;
    QLineEdit* t = Text[static_cast<std::size_t>(c)];
    t->setText(t->text() == QStringLiteral("Si") ? QStringLiteral("No") : QStringLiteral("Si"));
    t->setCursorPosition(0);
}

// Serves the "..." button and the double click on a swatch. Colour rows open the colour dialog;
// path rows ask for a file when AskFor is 0 or a font when it is 1. Other types and other AskFor
// values do nothing.
void Ventana_Filas::elige(std::int32_t c) {
    T_FilaProp* f = fila_de_control(c);
    if (!f) return;
    const std::size_t k = static_cast<std::size_t>(c);
    if (f->Tipo == p1_Colores) {
        try {
            c_Color col;
            col.titulo = "Elegir un color";
            col.NumColorPreSeleccVb = texto_de(static_cast<long long>(vlm::sis::color_de_qcolor(PicColor[k]->palette().color(QPalette::Window))));
            col.PorCapa = false;
            col.NumColorPorCapaPreSeleccVb = 0;
            col.Expandircolores = false;
            col.ColorShow();
            QPalette p = PicColor[k]->palette();
            p.setColor(QPalette::Window, vlm::sis::qcolor_de(col.NumColorElegiVB));
            PicColor[k]->setPalette(p);
            // The row is looked up again because the list may have changed while the dialog was
            // open, and f could then point to a row that is gone.
            if (T_FilaProp* g = fila_de_control(c)) g->Color = col.NumColorElegiVB;
        } catch (...) {
            Mensaje_Critico("Elige color - Error nº ", std::current_exception());
        }
        return;
    }
    if (f->Tipo != p2_RutaFch) return;
    // A cancelled file or font choice leaves the row as it was.
    if (f->AskFor == 0) {
        std::string r;
        vlm::Peticion_Fichero p;
        p.filtro = "Image Files (*.bmp;*.jpg)|*.bmp;*.jpg";
        p.nombre = f->Text;
        // The program's own file dialog, in the interface's language.
        r = vlm::Fichero_Elige(p);
        if (!r.empty()) Text[k]->setText(q(r));
    } else if (f->AskFor == 1) {
        // An empty optional means the choice was cancelled, which keeps it apart from a returned
        // name.
        std::optional<std::string> r;
        // A registered dialog service takes precedence; Qt's own font dialog is used only when
        // there is none.
        if (vlm::Servicio_Dialogos* s = vlm::servicio_dialogos()) {
            r = s->Fuente(f->Text);
        } else {
            bool ok = false;
            QFont font = QFontDialog::getFont(&ok, QFont(q(f->Text)), this, QString(),
                                              QFontDialog::DontUseNativeDialog);
            if (ok) r = font.family().toStdString();
        }
        if (r) Text[k]->setText(q(*r));
    }
}

void Ventana_Filas::captura(std::int32_t c) {
    if (!fila_de_control(c)) return;
    fila_actual_ = c;
    // Written through the reference, so the owner already knows which row is capturing when
    // PtoCaptura runs. It is the 0-based control index, not the row number.
    fila_captura_ = c;
    // A modal list stays on screen: hiding it would end its showing.
    const bool oculta = !isModal();
    if (oculta) hide();
    std::int16_t index = static_cast<std::int16_t>(c);
    std::int32_t numero = 0;
    try {
        // Both arguments are passed by reference. The owner returns the number in numero and may
        // also change index, in which case the text goes to that other row.
        if (PtoCaptura) PtoCaptura(index, numero);
    } catch (...) {
        Mensaje_Critico("Propd_PtoCaptura - Error nº ", std::current_exception());
    }
    pon_texto_fila(index, texto_de(static_cast<long long>(numero)));
    if (oculta) show();
}

// Goes through the text box rather than the row, so what is shown and what is stored stay equal.
// An index without a live row is ignored.
void Ventana_Filas::pon_texto_fila(std::int32_t c, const std::string& t) {
    if (!fila_de_control(c)) return;
    Text[static_cast<std::size_t>(c)]->setText(q(t));
}

// Uses the same title and "Propiedades" section as the read in carga; change both together or the
// saved place will not be found.
void Ventana_Filas::guarda_posicion() {
    platform::VentanaQt v(*this);
    R_Graba_Pos_Form(v, titulo_, "Propiedades");
}

void Ventana_Filas::cierra(vlm::Cierre c) {
    // Makes closing a one-time step: a second call changes neither the outcome nor the saved
    // position.
    if (cerrada_) return;
    cerrada_ = true;
    cierre_ = c;
    guarda_posicion();
    done(c == vlm::Cierre::Aceptar ? QDialog::Accepted : QDialog::Rejected);
}

bool Ventana_Filas::valores_leidos() {
    // A number row the user changed holds a number, read whole (a whole one
    // in a row of whole numbers): a prefix or an empty box is never taken as
    // the value. A row whose number the caller needs is checked even when
    // left as shown, text rows among them, and is never empty. The first
    // that fails is named and the window stays open with what was typed.
    for (std::int32_t c = 0; c < cargadas_ && c < static_cast<std::int32_t>(iniciales_.size()); ++c) {
        // Rows the user cannot edit are skipped, as are those that have gone from the list since
        // loading.
        T_FilaProp* f = fila_de_control(c);
        if (!f || !f->Enabled || f->TextLock) continue;
        const bool necesario = f->Numero_Necesario && (f->Tipo == p0_Texto__ || f->Tipo == p6_EnteroP ||
                                                       f->Tipo == p7_ValorDc);
        if (!necesario && f->Tipo != p6_EnteroP && f->Tipo != p7_ValorDc) continue;
        const bool cambiado = f->Text != iniciales_[static_cast<std::size_t>(c)];
        // An untouched number row passes even if its text is not a number, unless the caller
        // marked it as needed.
        if (!necesario && !cambiado) continue;
        std::string aviso;
        if (vlm::Trim(f->Text).empty() && necesario) {
            aviso = "Falta el valor de < " + vlm::Trim(f->Label) + " >.";
        } else if (const auto v = vlm::Numero_Escrito(f->Text); v && (f->Tipo != p6_EnteroP || vlm::Es_Entero(*v))) {
            // Handed on as the number read: whoever reads the row takes its
            // leading number, and "1.234,5" would be 1.234 to it. A row left
            // as shown keeps its text, which gives back the value it was given.
            if (cambiado) f->Text = vlm::texto_de(*v);
            // Only the row takes the normalised text; the box keeps what was typed. Rows already
            // passed stay normalised even if a later one fails.
            continue;
        } else {
            const std::string que = f->Tipo == p6_EnteroP ? "un número entero" : "un número";
            aviso = "El valor < " + f->Text + " > de < " + vlm::Trim(f->Label) + " > no es " + que + ".";
        }
        platform::dialogos().MsgBox(aviso, platform::msg::Exclamation, titulo_);
        señala(c);
        // señala does not move the focus for text and number rows, so it is given here to let the
        // user correct the value at once.
        if (c < static_cast<std::int32_t>(Text.size())) Text[static_cast<std::size_t>(c)]->setFocus();
        return false;
    }
    return true;
}

// Termina runs with the flags already set and the window not yet closed, so the owner can read the
// accepted state and the controls from its handler.
void Ventana_Filas::aceptar() {
    if (!valores_leidos()) return;
    A_Cancelar = false;
    A_Sal = false;
    A_Termina = true;
    if (Termina) Termina();
    cierra(vlm::Cierre::Aceptar);
}

// Nothing is put back: edits went into the rows as they were made. A_Cancelar and cierre() are
// what tell the owner that the list was cancelled.
void Ventana_Filas::cancelar() {
    A_Sal = true;
    A_Cancelar = true;
    cierra(vlm::Cierre::Cancelar);
}

void Ventana_Filas::escape() { cancelar(); }

// QDialog's own Esc handling ends in reject, so it is sent down the same path as the Esc caught in
// eventFilter, and a class overriding escape governs both.
void Ventana_Filas::reject() { escape(); }

void Ventana_Filas::closeEvent(QCloseEvent* e) {
    // After cierra the outcome is already settled, so a late close event must not turn an Aceptar
    // into a Ventana or save the position again.
    if (!cerrada_) {
        cerrada_ = true;
        cierre_ = vlm::Cierre::Ventana;
        guarda_posicion();
    }
    e->accept();
    QDialog::done(QDialog::Rejected);
}

bool Ventana_Filas::eventFilter(QObject* o, QEvent* e) {
    const auto tipo_actual = [this]() -> int {
        T_FilaProp* f = fila_de_control(fila_actual_);
        // -1 matches no row type, so with no live current row the keys go through as usual.
        return f ? f->Tipo : -1;
    };
    switch (e->type()) {
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Escape) {
                escape();
                return true;
            }
            // Tab has to get past the yes/no block below, which swallows keys; otherwise the focus
            // could not leave such a row by keyboard.
            if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) return false;
            if (tipo_actual() == p4_SiNo_10) {
                if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Space)
                    alterna(fila_actual_);
                return true;  // the yes/no text cannot be typed into
            }
            return false;
        }
        case QEvent::FocusIn:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease: break;
        // Other events, painting and mouse moves among them, leave here without walking the rows.
        default: return QDialog::eventFilter(o, e);
    }
    for (std::size_t c = 0; c < Label.size(); ++c) {
        const auto ci = static_cast<std::int32_t>(c);
        T_FilaProp* f = fila_de_control(ci);
        if (!f) continue;
        if (o == Label[c] && e->type() == QEvent::MouseButtonPress) señala(ci);
        if (e->type() == QEvent::FocusIn && (o == Text[c] || o == CB[c] || o == PicColor[c]) && fila_actual_ != ci)
            señala(ci);
        if (o == Text[c] && f->Tipo == p4_SiNo_10) {
            if (e->type() == QEvent::MouseButtonPress) {
                // The press is swallowed so that the text box does not place its cursor or start a
                // selection, and with it goes the focus a click would give; it is therefore set by
                // hand. That FocusIn also moves the highlight to this row.
                Text[c]->setFocus(Qt::MouseFocusReason);
                Text[c]->setCursorPosition(0);
                return true;
            }
            // A double click is a click and a double click: it toggles twice.
            if (e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::MouseButtonDblClick) {
                alterna(ci);
                return true;
            }
        }
    }
    return QDialog::eventFilter(o, e);
}

}  // namespace vlm::prop
