#pragma once
// The alignment editors' two tables: the plan-vertex table of the circular
// curves ("Acuerdo circular en planta dando el radio": vertex, X, Y, angle,
// and the radius to edit, with the arc interval) and the vertical-vertex
// table of the parabolic curves (vertex, chainage, height and Kv to edit).
// The forms hold the widgets; what they read and check is in the Qt-free
// functions below them.
#include <QDialog>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QLineEdit;
class QTableWidget;

namespace vlm::ejes {

// A number typed into a cell or box: "," or "." as the decimal point,
// blanks around it allowed; nothing when the text is not a number.
std::optional<double> Numero_Tecleado(const std::string& texto);
// The column of typed texts read as numbers; the first row (1-based) that
// is not a number, or 0 when all are.
std::int32_t Columna_Lee(const std::vector<std::string>& textos, std::vector<double>& valores);
// The number as the tables show it: "." and up to 3 decimals.
std::string Numero_Celda(double v);

}  // namespace vlm::ejes

// The plan-vertex table: row i shows vertex i and the angle and radius of
// element i - 1; only the radius and the interval are edited.
class A_Ejes : public QDialog {
    Q_OBJECT
public:
    A_Ejes(std::int32_t m, const std::vector<double>& X, const std::vector<double>& Y,
           const std::vector<double>& Angulo, const std::vector<double>& Radio, double intervalo,
           QWidget* padre = nullptr);
    QTableWidget* Tabla = nullptr;
    QLineEdit* txtIntervalo = nullptr;
    // Read when accepted.
    std::vector<double> Radios;  // element i - 1 of row i
    double Intervalo = 0;

private:
    void Aceptar();
    std::int32_t m_;
};

// The vertical-vertex table: chainage, height and Kv of every vertex, all editable.
class A_EjesV : public QDialog {
    Q_OBJECT
public:
    A_EjesV(const std::vector<double>& Pk, const std::vector<double>& Z, const std::vector<double>& Kv,
            QWidget* padre = nullptr);
    QTableWidget* Tabla = nullptr;
    std::vector<double> Pk, Z, Kv;  // 1-based, read when accepted

private:
    void Aceptar();
};

// The alignment editors as the commands call them: each shows its table,
// modal, and writes back what was accepted.
class c_Ejes1 {
public:
    // The radii into Radio; the interval kept in A_intervalo and in the
    // settings ("Inter"). False when cancelled.
    bool A_Ejes(std::int32_t m, const std::vector<double>& X, const std::vector<double>& Y,
                const std::vector<double>& Angulo, std::vector<double>& Radio);
    bool A_EjesV(std::vector<double>& Pk, std::vector<double>& Z, std::vector<double>& Kv);
    double A_intervalo = 0;
};
