// The steps of the AVL window's Balancear, told by the repair as it runs, against the repair run
// plainly: every tree shown is the working copy at that moment, one rotation apart.

#include "ArbolesDePrueba.h"
#include "trees/Avl.h"
#include "trees/Grabadora.h"
#include "trees/Instantanea.h"
#include "trees/Pasos.h"

#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace {

using ArbolesDePrueba::Forma;

const Avisos Callar = [](const std::string&) {};

// What a plain run does: its single rotations, and the double ones among them.
struct Contador : AVL::Testigo
{
    int Rotaciones = 0;
    int Dobles = 0;
    void Desbalanceado(const AVL*, const AVL&, const AVL&, AVL::Giro giro) override
    {
        Dobles += giro == AVL::Giro::IzquierdaDerecha || giro == AVL::Giro::DerechaIzquierda;
    }
    void Rotado(const AVL*, const AVL&, const AVL&, const AVL*) override { ++Rotaciones; }
};

const AVL* ArbolDe(const Pasos<AVL>& pasos, std::size_t i, const AVL* ventana)
{
    const int copia = pasos.Lista[i].Copia;
    return copia < 0 ? ventana : pasos.Copias[static_cast<std::size_t>(copia)].get();
}

bool Contiene(const AVL* arbol, const AVL* nodo)
{
    if (!arbol)
        return false;
    return arbol == nodo || Contiene(arbol->Izq.get(), nodo) || Contiene(arbol->Der.get(), nodo);
}

// Every link that holds a node, in preorder.
void Enlaces(AVL::Arbol& enlace, std::vector<AVL::Arbol*>& enlaces)
{
    if (!enlace)
        return;
    enlaces.push_back(&enlace);
    Enlaces(enlace->Izq, enlaces);
    Enlaces(enlace->Der, enlaces);
}

// Whether one single rotation, somewhere in antes, makes despues.
bool UnaRotacionAparte(const AVL* antes, const AVL* despues)
{
    const std::string buscada = Forma(despues);
    const std::string bytes = Instantanea::Guardar(antes);
    const auto nodos = static_cast<std::size_t>(AVL::Peso(antes));
    for (bool izquierda : {true, false}) {
        for (std::size_t k = 0; k < nodos; ++k) {
            AVL::Arbol arbol = Instantanea::AVLDe(bytes);
            std::vector<AVL::Arbol*> suyos;
            Enlaces(arbol, suyos);
            AVL::Arbol& enlace = *suyos[k];
            enlace = izquierda ? AVL::RotarIzquierda(std::move(enlace)) : AVL::RotarDerecha(std::move(enlace));
            if (Forma(arbol.get()) == buscada)
                return true;
        }
    }
    return false;
}

std::string Total(int rotaciones)
{
    return "En total: " + std::to_string(rotaciones) + (rotaciones == 1 ? " rotación" : " rotaciones");
}

// Checks the steps of Balancear over ventana (already checked by the window, as it does before
// the command) against the plain repair of the same tree.
void Comprobar(const AVL* ventana, std::int32_t e, std::int32_t operacion)
{
    const std::string antes = Instantanea::Guardar(ventana);
    const Pasos<AVL> pasos = PasosDe::Balancear(ventana, e, operacion);
    EXPECT_EQ(Instantanea::Guardar(ventana), antes) << "the window's tree is only looked at";
    AVL::Arbol real = Instantanea::AVLDe(antes);
    ASSERT_FALSE(AVL::Balanceado(real.get()));
    Contador contador;
    real = AVL::BalancearTras(std::move(real), e, operacion, &contador);

    ASSERT_FALSE(pasos.Lista.empty());
    ASSERT_FALSE(pasos.Copias.empty());
    EXPECT_EQ(pasos.Lista.back().Copia, static_cast<int>(pasos.Copias.size()) - 1);
    EXPECT_EQ(Instantanea::Guardar(pasos.Copias.back().get()), Instantanea::Guardar(real.get()))
        << "the last tree is the command's, Factor fields included";
    EXPECT_EQ(Forma(ArbolDe(pasos, 0, ventana)), Forma(ventana));

    const std::regex factores(R"(^El (-?\d+) está desbalanceado \(factor (-?\d+)\); su hijo \w+ tiene factor (-?\d+))");
    int rotaciones = 0;
    int dobles = 0;
    for (std::size_t i = 0; i < pasos.Lista.size(); ++i) {
        const auto& paso = pasos.Lista[i];
        SCOPED_TRACE(paso.Texto);
        const AVL* arbol = ArbolDe(pasos, i, ventana);
        for (const AVL* nodo : paso.Nodos)
            EXPECT_TRUE(Contiene(arbol, nodo)) << "a marked node is in the step's tree";
        if (i > 0) {
            const AVL* anterior = ArbolDe(pasos, i - 1, ventana);
            if (paso.Hecho == Efecto::Rotacion) {
                ++rotaciones;
                EXPECT_NE(paso.Copia, pasos.Lista[i - 1].Copia);
                EXPECT_EQ(ArbolesDePrueba::Inorden(arbol), ArbolesDePrueba::Inorden(anterior));
                EXPECT_EQ(AVL::Peso(arbol), AVL::Peso(anterior));
                EXPECT_NE(Forma(arbol), Forma(anterior));
                EXPECT_TRUE(UnaRotacionAparte(anterior, arbol)) << Forma(anterior) << " -> " << Forma(arbol);
            } else {
                EXPECT_EQ(paso.Hecho, Efecto::Ninguno);
                EXPECT_EQ(paso.Copia, pasos.Lista[i - 1].Copia) << "nothing changed: the same tree";
            }
        }
        // The factors told are those the tree shown holds.
        std::smatch partes;
        if (std::regex_search(paso.Texto, partes, factores)) {
            ASSERT_EQ(paso.Nodos.size(), 2u);
            EXPECT_EQ(std::to_string(paso.Nodos[0]->Info), partes[1].str());
            EXPECT_EQ(std::to_string(paso.Nodos[0]->Factor), partes[2].str());
            EXPECT_EQ(std::to_string(paso.Nodos[1]->Factor), partes[3].str());
        }
        // A double rotation is two steps, each with its tree.
        if (paso.Texto.find("rotación doble") != std::string::npos) {
            ++dobles;
            ASSERT_LT(i + 2, pasos.Lista.size());
            EXPECT_EQ(pasos.Lista[i + 1].Hecho, Efecto::Rotacion);
            EXPECT_EQ(pasos.Lista[i + 2].Hecho, Efecto::Rotacion);
            EXPECT_TRUE(pasos.Lista[i + 1].Texto.starts_with("Después de la primera rotación"));
            EXPECT_TRUE(pasos.Lista[i + 2].Texto.starts_with("Después de la segunda rotación"));
        }
    }
    EXPECT_EQ(rotaciones, contador.Rotaciones);
    EXPECT_EQ(dobles, contador.Dobles);
    EXPECT_TRUE(pasos.Lista.back().Texto.ends_with(". " + Total(contador.Rotaciones))) << pasos.Lista.back().Texto;
}

// Trees kept in balance as the window keeps them, or built without balancing, then changed by a few
// insertions and deletions left unrepaired; the last one is what Balancear is handed.
TEST(PasosBalanceo, EachRotationIsAStepOfItsOwnOverTheRealRepair)
{
    int probados = 0;
    int conDoble = 0;
    for (unsigned semilla = 1; semilla <= 300; ++semilla) {
        SCOPED_TRACE(semilla);
        std::mt19937 azar(semilla);
        std::uniform_int_distribution<int> elemento(0, 99);
        const bool mantenido = semilla % 3 != 0;
        AVL::Arbol arbol;
        const int cantidad = 1 + static_cast<int>(azar() % 40);
        for (int k = 0; k < cantidad; ++k) {
            const int e = elemento(azar);
            arbol = AVL::Insertar(std::move(arbol), e, Callar);
            if (mantenido && !AVL::Balanceado(arbol.get()))
                arbol = AVL::BalancearTras(std::move(arbol), e, 1);
        }
        std::int32_t e = 0;
        std::int32_t operacion = 1;
        for (int cambio = 1 + static_cast<int>(azar() % 3); cambio > 0; --cambio) {
            e = elemento(azar);
            operacion = static_cast<std::int32_t>(azar() % 2);
            arbol = operacion == 1 ? AVL::Insertar(std::move(arbol), e, Callar) : AVL::Eliminar(std::move(arbol), e);
        }
        if (AVL::Balanceado(arbol.get())) {
            EXPECT_TRUE(PasosDe::Balancear(arbol.get(), e, operacion).Copias.empty());
            continue;
        }
        ++probados;
        Contador contador;
        AVL::BalancearTras(Instantanea::AVLDe(Instantanea::Guardar(arbol.get())), e, operacion, &contador);
        conDoble += contador.Dobles > 0;
        Comprobar(arbol.get(), e, operacion);
    }
    EXPECT_GT(probados, 150);
    EXPECT_GT(conDoble, 20);
}

// What the repair tells its testigo, with the whole tree as it stands at each call: where each walk
// starts, and each single rotation before and after it, with the subtree that changes parent.
TEST(PasosBalanceo, TheTestigoHearsEverySingleRotationWithTheTreeWhole)
{
    struct Oyente : AVL::Testigo
    {
        std::vector<std::string> Oido;
        void Recorrido(const AVL* arbol, std::int32_t modo, const AVL& desde) override
        {
            Oido.push_back("recorrido " + std::to_string(modo) + " desde " + std::to_string(desde.Info) + " "
                           + Forma(arbol));
        }
        void Rotando(const AVL* arbol, const AVL& nodo, AVL::Giro sentido) override
        {
            Oido.push_back("rotando " + std::to_string(nodo.Info)
                           + (sentido == AVL::Giro::Izquierda ? " a la izquierda " : " a la derecha ") + Forma(arbol));
        }
        void Rotado(const AVL* arbol, const AVL& nuevo, const AVL& anterior, const AVL* movido) override
        {
            Oido.push_back("rotado " + std::to_string(nuevo.Info) + " por " + std::to_string(anterior.Info) + " movido "
                           + (movido ? std::to_string(movido->Info) : "-") + " " + Forma(arbol));
        }
    };
    struct Caso
    {
        std::vector<int> Elementos;
        std::int32_t Elemento;
        std::int32_t Modo;
        std::vector<std::string> Oido;
    };
    for (const Caso& caso : {
             Caso{{30, 10, 20},
                  20,
                  1,
                  {"recorrido 1 desde 20 30(10(-,20),-)", "rotando 10 a la izquierda 30(10(-,20),-)",
                   "rotado 20 por 10 movido - 30(20(10,-),-)", "rotando 30 a la derecha 30(20(10,-),-)",
                   "rotado 20 por 30 movido - 20(10,30)"}},
             // The path of 21, which is not in the tree, ends at the 25.
             Caso{{50, 20, 60, 10, 30, 25, 35},
                  21,
                  1,
                  {"recorrido 1 desde 25 50(20(10,30(25,35)),60)", "rotando 20 a la izquierda 50(20(10,30(25,35)),60)",
                   "rotado 30 por 20 movido 25 50(30(20(10,25),35),60)",
                   "rotando 50 a la derecha 50(30(20(10,25),35),60)",
                   "rotado 30 por 50 movido 35 30(20(10,25),50(35,60))"}},
             Caso{{50, 40, 60, 30, 45, 20},
                  0,
                  0,
                  {"recorrido 0 desde 50 50(40(30(20,-),45),60)", "rotando 50 a la derecha 50(40(30(20,-),45),60)",
                   "rotado 40 por 50 movido 45 40(30(20,-),50(45,60))"}},
         }) {
        Oyente oyente;
        const AVL::Arbol arbol
            = AVL::Balancear(ArbolesDePrueba::Construir<AVL>(caso.Elementos), caso.Elemento, caso.Modo, &oyente);
        EXPECT_EQ(oyente.Oido, caso.Oido);
    }
}

// Inserting 30, 10 and 20: the chain 30-20-10 after the first rotation of the double one, then the
// tree in balance.
TEST(PasosBalanceo, TheMiddleTreeOfADoubleRotationIsShown)
{
    const AVL::Arbol arbol = ArbolesDePrueba::Construir<AVL>({30, 10, 20});
    ASSERT_FALSE(AVL::Balanceado(arbol.get()));
    const Pasos<AVL> pasos = PasosDe::Balancear(arbol.get(), 20, 1);
    std::vector<std::pair<std::string, Efecto>> vistos;
    for (std::size_t i = 0; i < pasos.Lista.size(); ++i)
        vistos.emplace_back(Forma(ArbolDe(pasos, i, arbol.get())), pasos.Lista[i].Hecho);
    EXPECT_EQ(vistos,
              (std::vector<std::pair<std::string, Efecto>>{{"30(10(-,20),-)", Efecto::Ninguno},
                                                           {"30(10(-,20),-)", Efecto::Ninguno},
                                                           {"30(20(10,-),-)", Efecto::Rotacion},
                                                           {"20(10,30)", Efecto::Rotacion},
                                                           {"20(10,30)", Efecto::Ninguno}}));
    Comprobar(arbol.get(), 20, 1);
}

// The AVL window's large tree, the perfect one of 131,071 nodes (elements 4, 8, ...), with chains
// of two hung below some of its leaves: a few rotations are shown with their trees, the rest are
// made and counted, the copies stay within the recorder's budget and the last tree is the command's.
TEST(PasosBalanceo, ALargeTreeIsShownWithinTheBudget)
{
    constexpr int Niveles = 17;
    AVL::Arbol arbol;
    for (int e : ArbolesDePrueba::Completo(Niveles))
        arbol = AVL::Insertar(std::move(arbol), 4 * e, Callar);
    struct Caso
    {
        const char* Nombre;
        std::vector<int> Hojas; // the leaves (their rank, left to right) that get a chain
        std::int32_t Operacion;
        bool Callado;
    };
    const int hojas = 1 << (Niveles - 1);
    std::vector<int> muchas;
    for (int h = 0; h < 200; ++h)
        muchas.push_back(h * (hojas / 200));
    for (const Caso& caso : {Caso{"the rightmost leaf, along the path", {hojas - 1}, 1, false},
                             Caso{"many leaves, over the whole tree", muchas, 0, true}}) {
        SCOPED_TRACE(caso.Nombre);
        AVL::Arbol cambiado = Instantanea::AVLDe(Instantanea::Guardar(arbol.get()));
        std::int32_t ultimo = 0;
        for (int h : caso.Hojas) {
            const int hoja = 4 * (2 * h + 1);
            cambiado = AVL::Insertar(std::move(cambiado), hoja + 1, Callar);
            cambiado = AVL::Insertar(std::move(cambiado), ultimo = hoja + 2, Callar);
        }
        ASSERT_FALSE(AVL::Balanceado(cambiado.get()));
        const Pasos<AVL> pasos = PasosDe::Balancear(cambiado.get(), ultimo, caso.Operacion);
        const std::size_t peso = static_cast<std::size_t>(AVL::Peso(cambiado.get()));
        EXPECT_LE(pasos.Copias.size() * peso, Grabadora<AVL>::Presupuesto);
        AVL::Arbol real = Instantanea::AVLDe(Instantanea::Guardar(cambiado.get()));
        AVL::Balanceado(real.get());
        Contador contador;
        real = AVL::BalancearTras(std::move(real), ultimo, caso.Operacion, &contador);
        EXPECT_EQ(contador.Rotaciones, static_cast<int>(caso.Hojas.size()));
        ASSERT_FALSE(pasos.Copias.empty());
        EXPECT_EQ(Instantanea::Guardar(pasos.Copias.back().get()), Instantanea::Guardar(real.get()));
        EXPECT_EQ(pasos.Lista.back().Texto, "El árbol queda balanceado. " + Total(contador.Rotaciones));
        const bool resumen = pasos.Lista.size() >= 2 && pasos.Lista[pasos.Lista.size() - 2].Texto.starts_with("Hago ")
            && pasos.Lista[pasos.Lista.size() - 2].Texto.ends_with(" más; así queda el árbol");
        EXPECT_EQ(resumen, caso.Callado);
        for (std::size_t i = 0; i < pasos.Lista.size(); ++i)
            for (const AVL* nodo : pasos.Lista[i].Nodos)
                EXPECT_TRUE(Contiene(ArbolDe(pasos, i, cambiado.get()), nodo)) << pasos.Lista[i].Texto;
    }
}

} // namespace
