/*
 * Checks the dialog service at three levels: the pure choice of a default button, the scripted
 * service that answers from queues, and the built-in one that opens real Qt windows. The scripted
 * service is installed for a scope and then inspected through its record of calls. The Qt tests go
 * through vlm::test::responde, which runs the second function and hands the window it opens to the
 * first. The last test turns to that helper and checks that it gives up in time.
 */
#include "platform/dialogs/dialogos.h"

#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include "platform/dialogs/dialogos_guion.h"
#include "vlm_test/modal.h"

using namespace vlm::platform;

TEST(Dialogos, DefaultButtonOfEachStyle) {
    struct Caso { int style, esperado; };
    const Caso casos[] = {
        {msg::OK, resp::OK},
        {msg::OKCancel, resp::OK},
        {msg::OKCancel | msg::DefaultButton2, resp::Cancel},
        {msg::YesNoCancel | msg::Question, resp::Yes},
        {msg::YesNoCancel | msg::DefaultButton3, resp::Cancel},
        {msg::YesNo | msg::DefaultButton2 | msg::Exclamation, resp::No},
        {msg::YesNo | msg::DefaultButton3, resp::Yes},  // no third button: the first
        {msg::RetryCancel, resp::Retry},
    };
    for (const auto& c : casos) EXPECT_EQ(boton_por_defecto(c.style), c.esperado) << c.style;
}

TEST(Dialogos, ScriptedAnswersAndRecord) {
    DialogosGuionados guion;
    // One answer for two MsgBox calls and one text for two InputBox calls, so the second call of
    // each kind shows what an empty queue gives.
    guion.respuestas = {resp::No};
    guion.textos = {"12,5"};
    {
        DialogosGuionados::Instala instala(guion);
        EXPECT_EQ(&dialogos(), &guion);
        EXPECT_EQ(dialogos().MsgBox("¿Grabar?", msg::YesNoCancel | msg::Question, "Velmora"), resp::No);
        EXPECT_EQ(dialogos().MsgBox("Hecho", msg::OK, "Aviso"), resp::OK);   // queue empty: default
        EXPECT_EQ(dialogos().InputBox("Cota", "Punto", "0"), "12,5");
        EXPECT_EQ(dialogos().InputBox("Cota", "Punto", "7"), "7");
    }
    // Leaving the block destroyed instala, which must have put another service back in place.
    EXPECT_NE(&dialogos(), &guion);
    // ASSERT rather than EXPECT, because the lines below index the record up to 3.
    ASSERT_EQ(guion.llamadas.size(), 4u);
    EXPECT_EQ(guion.llamadas[0].prompt, "¿Grabar?");
    EXPECT_EQ(guion.llamadas[0].style, msg::YesNoCancel | msg::Question);
    EXPECT_EQ(guion.llamadas[1].title, "Aviso");
    EXPECT_TRUE(guion.llamadas[2].input);
    EXPECT_EQ(guion.llamadas[3].default_text, "7");
}

// The built-in service over Qt: press a button of the box that opens.
TEST(Dialogos, QtBoxAnswersTheButtonPressed) {
    // Widgets need a QApplication; stopping here avoids opening a box without one.
    ASSERT_NE(qobject_cast<QApplication*>(QCoreApplication::instance()), nullptr);
    EXPECT_EQ(vlm::test::responde<QMessageBox>(
                  [](QMessageBox& box) {
                      EXPECT_EQ(box.windowTitle(), QString("Título"));
                      EXPECT_EQ(box.icon(), QMessageBox::Warning);
                      EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::No));
                      // Cancel is neither the default button (No) nor the first, so the result can
                      // only come from the click.
                      box.button(QMessageBox::Cancel)->click();
                  },
                  [] { return dialogos().MsgBox("Texto", msg::YesNoCancel | msg::Exclamation | msg::DefaultButton2,
                                                "Título"); }),
              resp::Cancel);

    EXPECT_EQ(vlm::test::responde<QInputDialog>(
                  [](QInputDialog& d) {
                      EXPECT_EQ(d.textValue(), QString("abc"));
                      // Rejecting must give the empty text even though the field still holds
                      // "abc".
                      d.reject();
                  },
                  [] { return dialogos().InputBox("Nombre", "Capa", "abc"); }),
              "");
}

// The answering helper itself: a window its answer leaves open, or a window
// of another kind than the one expected, fails the test within the bound and
// is closed, so the call returns instead of waiting for ever.
TEST(Dialogos, VentanaSinCerrarFallaSinColgar) {
    // The answer does nothing, so the box stays open until the 300 ms bound; the expected failure
    // is matched by part of its message.
    EXPECT_NONFATAL_FAILURE(vlm::test::responde<QMessageBox>(
                                [](QMessageBox&) {}, [] { dialogos().MsgBox("Texto", msg::YesNo, "T"); },
                                vlm::test::Opciones_Respuesta{300}),
                            "still open 300 ms after its answer");
    // Waits for a QMessageBox while an input dialog opens, so the answer never gets its window.
    EXPECT_NONFATAL_FAILURE(vlm::test::responde<QMessageBox>(
                                [](QMessageBox&) {}, [] { dialogos().InputBox("Nombre", "Capa", "x"); },
                                vlm::test::Opciones_Respuesta{300}),
        "no window to answer appeared within 300 ms");
}
