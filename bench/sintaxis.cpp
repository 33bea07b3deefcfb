// The syntax window's Armar on a long pasted expression, as the student runs it: the expression
// field holds the text, the action is triggered (the text read into its token list, checked, the
// tree and the table built, the step Deshacer keeps recorded, the full redraw) and the events it
// leaves are processed, the paint box's paint among them. The window holds the tree of the round
// before, as it does when the student builds again. Three shapes of valid expression, of about
// 100,000 and 1,000,000 characters: balanced (a complete tree), nested to the left (a chain of
// groups near the depth bound, each with a balanced right operand) and nested to the right.

#include "CajaDeMedida.h"
#include "app/Aplicacion.h"
#include "app/CajaDibujo.h"
#include "windows/ArbSinForm.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

enum class Forma
{
    Equilibrada,
    Izquierda,
    Derecha
};

const char* Nombre(Forma forma)
{
    switch (forma) {
    case Forma::Equilibrada:
        return "equilibrada";
    case Forma::Izquierda:
        return "izquierda";
    default:
        return "derecha";
    }
}

const char* Nombre(Disposicion disposicion)
{
    return disposicion == Disposicion::Normal ? "normal" : "repartida";
}

// Leaves and operators in turn: the 52 letters once each (a repeated one would stop the build with
// its message), then the digits 1 to 9.
struct Fuente
{
    int hojas = 0;
    int operadores = 0;

    char Hoja()
    {
        const int i = hojas++;
        if (i < 26)
            return static_cast<char>('A' + i);
        if (i < 52)
            return static_cast<char>('a' + i - 26);
        return static_cast<char>('1' + i % 9);
    }
    char Operador() { return "+-*/"[operadores++ % 4]; }
};

// The complete tree of the given number of levels of operations: 2^(niveles + 2) - 3 characters.
void Equilibrada(int niveles, Fuente& fuente, std::string& texto)
{
    if (niveles == 0) {
        texto += fuente.Hoja();
        return;
    }
    texto += '(';
    Equilibrada(niveles - 1, fuente, texto);
    texto += fuente.Operador();
    Equilibrada(niveles - 1, fuente, texto);
    texto += ')';
}

// Levels of operations of the balanced operands of the nested shapes: 253 characters each.
constexpr int NivelesDelOperando = 6;

// A text of about caracteres characters in the given shape. The nested shapes have one group per
// 256 characters, so 1,000,000 characters go 3,906 groups deep, within the depth bound.
std::string Expresion(Forma forma, int caracteres)
{
    Fuente fuente;
    std::string texto;
    if (forma == Forma::Equilibrada) {
        int niveles = 1;
        while ((4 << niveles) - 3 < caracteres)
            ++niveles;
        Equilibrada(niveles, fuente, texto);
        return texto;
    }
    const int grupos = caracteres / 256;
    if (forma == Forma::Izquierda) {
        // ((...((R+R)-R)...)*R)
        texto.append(static_cast<std::size_t>(grupos), '(');
        Equilibrada(NivelesDelOperando, fuente, texto);
        for (int i = 0; i < grupos; ++i) {
            texto += fuente.Operador();
            Equilibrada(NivelesDelOperando, fuente, texto);
            texto += ')';
        }
    } else {
        // (R+(R-(...(R*R)...)))
        for (int i = 0; i < grupos; ++i) {
            texto += '(';
            Equilibrada(NivelesDelOperando, fuente, texto);
            texto += fuente.Operador();
        }
        Equilibrada(NivelesDelOperando, fuente, texto);
        texto.append(static_cast<std::size_t>(grupos), ')');
    }
    return texto;
}

// The window, made as the program makes it and shown with a paint box of 1600 x 800; it lives until
// the program ends.
TForm5& Ventana()
{
    static TForm5* ventana = [] {
        auto* nueva = new TForm5;
        MostrarConCajaDeMedida(*nueva);
        return nueva;
    }();
    return *ventana;
}

std::int32_t Nodos(const ArbSin* nodo)
{
    std::int32_t n = 0;
    // Iterative: the nested shapes are thousands of levels deep.
    std::vector<const ArbSin*> pila{nodo};
    while (!pila.empty()) {
        const ArbSin* actual = pila.back();
        pila.pop_back();
        if (!actual)
            continue;
        ++n;
        pila.push_back(actual->Izq.get());
        pila.push_back(actual->Der.get());
    }
    return n;
}

void BM_SintaxisArmar(benchmark::State& estado, Forma forma, Disposicion disposicion, int caracteres)
{
    TForm5& ventana = Ventana();
    if (ventana.findChild<CajaDibujo*>(QStringLiteral("PaintBox1"))->size() != TamanoCaja)
        estado.SkipWithError("the paint box could not be made 1600 x 800");
    ventana.findChild<QAction*>(QStringLiteral("RepartirSinEncimar"))
        ->setChecked(disposicion == Disposicion::Repartida);
    const std::string texto = Expresion(forma, caracteres);
    auto* campo = ventana.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    campo->setText(QString::fromLatin1(texto));
    // The focus where a click on "Armar Arbol" leaves it. With the focus in the field, its cursor
    // would blink on, and each blink repaints the whole field (BM_SintaxisCampo).
    ventana.findChild<QWidget*>(QStringLiteral("Button1"))->setFocus();
    auto* armar = ventana.findChild<QAction*>(QStringLiteral("ArmarArbol"));
    // The tree of a round before.
    armar->trigger();
    QCoreApplication::processEvents();
    // One node per token that is no parenthesis.
    const auto nodos = std::count_if(texto.begin(), texto.end(), [](char c) { return c != '(' && c != ')'; });
    if (QApplication::activeModalWidget() || Nodos(ventana.Raiz()) != nodos)
        estado.SkipWithError("the expression was not built whole");
    for (auto _ : estado) {
        armar->trigger();
        QCoreApplication::processEvents();
    }
    estado.counters["caracteres"] = static_cast<double>(texto.size());
}

// For reference: one repaint of the expression field holding the text, as a blink of its cursor
// asks for. The field is Qt's line edit, which lays out its whole text for every paint.
void BM_SintaxisCampo(benchmark::State& estado, int caracteres)
{
    TForm5& ventana = Ventana();
    const std::string texto = Expresion(Forma::Equilibrada, caracteres);
    auto* campo = ventana.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    campo->setText(QString::fromLatin1(texto));
    QCoreApplication::processEvents();
    for (auto _ : estado)
        campo->repaint();
    estado.counters["caracteres"] = static_cast<double>(texto.size());
}

void Registrar()
{
    for (Forma forma : {Forma::Equilibrada, Forma::Izquierda, Forma::Derecha})
        for (Disposicion d : {Disposicion::Normal, Disposicion::Repartida})
            for (int caracteres : {100'000, 1'000'000})
                benchmark::RegisterBenchmark((std::string("BM_SintaxisArmar/") + Nombre(forma) + "/" + Nombre(d) + "/"
                                              + std::to_string(caracteres))
                                                 .c_str(),
                                             BM_SintaxisArmar, forma, d, caracteres)
                    ->Unit(benchmark::kMillisecond);
    for (int caracteres : {100'000, 1'000'000})
        benchmark::RegisterBenchmark(("BM_SintaxisCampo/" + std::to_string(caracteres)).c_str(), BM_SintaxisCampo,
                                     caracteres)
            ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Aplicacion aplicacion(argc, argv);
    Registrar();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
