// Points written to a text file from the File menu's export entry: the
// window's choices typed and clicked, the file named in the save dialog,
// the refusal on a drawing without points and cancelling the window.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/commands/motor/despachador.h"
#include "app/project/f_ASCII_ex.h"
#include "libs/Vlm4_Printer/icon_boton.h"
#include "app/shell/tests/programa_comun.h"
#include "common/fichero_atomico.h"
#include "common/texto.h"
#include "platform/shell/shell_grabador.h"
#include "vlm_test/modal.h"

namespace {

using Programa = Programa_Fixture;

std::string linea(std::int64_t sec, std::int32_t i) {
    const auto& P = Dibujo_Actual.Pt;
    const auto s = static_cast<std::size_t>(i);
    return std::to_string(sec) + ";" + std::to_string(i) + ";" + P.Nmb[s] + ";" + S_FM0(P.X[s], 3) + ";" +
           S_FM0(P.Y[s], 3) + ";" + S_FM0(P.z[s], 3) + "\r\n";
}

// A click on a box's square, where the user ticks it.
void marca(QCheckBox* c) { vlm::test::clic(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2)); }

}  // namespace

TEST_F(Programa, ExportaPuntosAsciiConLaDisposicionElegida) {
    ASSERT_TRUE(vlm::ordenes::Hay_Rama("1414"));
    const std::int32_t n = Dibujo_Actual.Pt.nPtos;
    ASSERT_GT(n, 2);
    ASSERT_LT(n, 5000);
    guion.ficheros.push_back((carpeta.path() / "salida").string());
    std::string vista;
    bool seleccion_apagada = false;
    vlm::test::responde<f_ASCII_ex>(
        [&](f_ASCII_ex& w) {
            seleccion_apagada = !w.Option2[1]->isEnabled();
            // The running number from 10, typed into its box, and the names;
            // Enter in the box builds.
            marca(w.Check1[7]);
            EXPECT_TRUE(w.Text2->isEnabled());
            w.Text2->selectAll();
            QTest::keyClicks(w.Text2, "10");
            QTest::keyClick(w.Text2, Qt::Key_Return);
            marca(w.Check1[1]);
            vlm::test::clic(w.Option1[2], Qt::LeftButton);
            vista = w.Text1->toPlainText().toStdString();
            w.IcoN1[3]->click();
            w.IcoN1[0]->click();
        },
        [] { orden("1414"); });
    EXPECT_TRUE(seleccion_apagada);
    EXPECT_TRUE(mensaje_visto("Copiados " + std::to_string(n) + " puntos al portapapeles"));
    std::string esperado;
    for (std::int32_t i = 1; i <= n; ++i) esperado += linea(9 + i, i);
    // The dialog's name without an ending gets ".Txt"; the file ends with an
    // empty line.
    const auto ruta = carpeta.path() / "salida.Txt";
    ASSERT_TRUE(std::filesystem::exists(ruta));
    EXPECT_EQ(vlm::Lee_Fichero_Entero(ruta.string()), esperado + "\r\n");
    EXPECT_EQ(vista.substr(0, vista.find('\n')), linea(10, 1).substr(0, linea(10, 1).size() - 2));
    ASSERT_EQ(guion.ficheros_pedidos.size(), 1u);
    EXPECT_EQ(guion.ficheros_pedidos[0].titulo, "Guardar Puntos ASCII:");
}

TEST_F(Programa, ExportaPuntosAsciiCanceladoNoGraba) {
    guion.ficheros.push_back((carpeta.path() / "nada.txt").string());
    vlm::test::responde<f_ASCII_ex>([](f_ASCII_ex& w) { w.IcoN1[1]->click(); }, [] { orden("1414"); });
    EXPECT_TRUE(guion.ficheros_pedidos.empty());
    EXPECT_FALSE(std::filesystem::exists(carpeta.path() / "nada.txt"));
}

TEST_F(Programa, ExportaPuntosAsciiSinPuntosSeNiega) {
    Dibujo_Actual.Pt.nPtos = 0;
    guion.ficheros.push_back((carpeta.path() / "nada.txt").string());
    orden("1414");
    ASSERT_FALSE(guion.cajas.llamadas.empty());
    EXPECT_EQ(guion.cajas.llamadas.back().prompt, "No hay Puntos");
    EXPECT_EQ(guion.cajas.llamadas.back().title, "Exportar puntos ASCII");
    EXPECT_TRUE(guion.ficheros_pedidos.empty());
}

// A set too large for the automatic build opens with an empty preview; the
// export builds it, so the file holds the points and not an empty listing.
TEST_F(Programa, ExportaPuntosAsciiDeUnConjuntoGrandeSinActualizar) {
    auto& P = Dibujo_Actual.Pt;
    const std::int32_t n = 5000;
    for (auto* v : {&P.X, &P.Y, &P.z}) v->ReDimPreserve(n);
    for (auto* v : {&P.Nmb, &P.Codigo, &P.Inform}) v->ReDimPreserve(n);
    P.CapaP.ReDimPreserve(n);
    for (std::int32_t i = P.nPtos + 1; i <= n; ++i) {
        const auto s = static_cast<std::size_t>(i);
        P.X[s] = i;
        P.Y[s] = 2.5;
        P.z[s] = -1;
        P.CapaP[s] = P.CapaP[1];
    }
    P.nPtos = n;
    guion.ficheros.push_back((carpeta.path() / "grande.pun").string());
    std::string vista, etiqueta;
    vlm::test::responde<f_ASCII_ex>(
        [&](f_ASCII_ex& w) {
            vista = w.Text1->toPlainText().toStdString();
            etiqueta = w.Label2->text().toStdString();
            w.IcoN1[0]->click();
        },
        [] { orden("1414"); });
    EXPECT_EQ(vista, "");
    EXPECT_EQ(etiqueta, "Previsualizar 5.000 puntos");
    const std::string t = vlm::Lee_Fichero_Entero((carpeta.path() / "grande.pun").string());
    EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), n + 1);
    EXPECT_NE(t.find("\r\n5000,5000.000,2.500,-1.000\r\n\r\n"), std::string::npos);
}

// The points to a workbook from the file menu's row: every point one row,
// read by openpyxl with its numbers as numbers; the desktop is asked to open
// the workbook. Without points, the message and no workbook.
TEST_F(Programa, ExportaPuntosAExcelLosLeeOpenpyxl) {
    vlm::platform::ShellGrabador shell;
    vlm::platform::ShellGrabador::Instala con(shell);
    const auto& P = Dibujo_Actual.Pt;
    ASSERT_GT(P.nPtos, 2);
    orden("1413");
    ASSERT_EQ(shell.abiertos.size(), 1u);
    const std::string py =
        "import openpyxl,sys\n"
        "ws=openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
        "rows=list(ws.iter_rows(values_only=True))\n"
        "print(len(rows))\n"
        "for r in rows[:3]:\n"
        " print(type(r[0]).__name__, type(r[2]).__name__, repr(r[1]), '%.17g %.17g %.17g' % r[2:5])";
    const std::string salida =
        vlm::test::ejecuta({"/usr/bin/python3", "-c", py, shell.abiertos[0]}, vlm::test::opciones().sin_errores()).salida;
    std::string esperado = std::to_string(P.nPtos) + "\n";
    for (std::size_t i = 1; i <= 3; ++i) {
        char n[200];
        std::snprintf(n, sizeof n, "%.17g %.17g %.17g", P.X[i], P.Y[i], P.z[i]);
        // The program runs with the user's locale; Python prints with ".".
        std::replace(n, n + std::strlen(n), ',', '.');
        esperado += "int " + std::string(P.X[i] == std::floor(P.X[i]) ? "int" : "float") + " '" + P.Nmb[i] + "' " +
                    n + "\n";
    }
    EXPECT_EQ(salida, esperado);

    Dibujo_Actual.Pt.nPtos = 0;
    orden("1413");
    EXPECT_EQ(shell.abiertos.size(), 1u);
    EXPECT_EQ(guion.cajas.llamadas.back().prompt, "No hay Puntos");
    EXPECT_EQ(guion.cajas.llamadas.back().title, "Exportar a Excel");
}

// The window's four commands are icon buttons with their commands' pictures
// and captions, right to left from "Cancelar" at the edge; a click on
// "Cancelar" closes it and writes nothing.
TEST_F(Programa, LasOrdenesDeLaExportacionSonIconosConSuDibujo) {
    guion.ficheros.push_back((carpeta.path() / "nada.txt").string());
    struct Visto {
        std::string clase, texto;
        QImage dibujo;
        int x = 0;
    };
    std::vector<Visto> vistos;
    vlm::test::responde<f_ASCII_ex>(
        [&](f_ASCII_ex& w) {
            for (auto* b : w.IcoN1) {
                QToolButton* t = qobject_cast<QToolButton*>(static_cast<QWidget*>(b));
                vistos.push_back({b->metaObject()->className(), b->text().toStdString(),
                                  t ? t->icon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32) : QImage(),
                                  b->mapTo(&w, QPoint(0, 0)).x()});
            }
            QWidget* cancelar = w.IcoN1[1];
            vlm::test::clic(cancelar, Qt::LeftButton, {}, cancelar->rect().center());
        },
        [] { orden("1414"); });
    ASSERT_EQ(vistos.size(), 4u);
    const std::pair<const char*, const char*> esperados[] = {
        {"1030", "Exportar a Fichero"}, {"1031", "Cancelar"}, {"2141", "Actualizar"}, {"1842", "Copiar al portapapeles"}};
    for (std::size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(vistos[k].clase, "vlm::printer::IcoN");
        EXPECT_EQ(vistos[k].texto, esperados[k].second);
        const QString gif = QString::fromUtf8(VLM_RECURSOS) + "/Gif/" + esperados[k].first + ".gif";
        ASSERT_TRUE(QFileInfo::exists(gif)) << esperados[k].first;
        EXPECT_FALSE(vistos[k].dibujo.isNull());
        EXPECT_EQ(vistos[k].dibujo, QImage(gif).scaled(32, 32).convertToFormat(QImage::Format_ARGB32));
    }
    // Right to left: Cancelar, Exportar, Actualizar, Copiar.
    EXPECT_GT(vistos[1].x, vistos[0].x);
    EXPECT_GT(vistos[0].x, vistos[2].x);
    EXPECT_GT(vistos[2].x, vistos[3].x);
    EXPECT_TRUE(guion.ficheros_pedidos.empty());
    EXPECT_FALSE(std::filesystem::exists(carpeta.path() / "nada.txt"));
}
