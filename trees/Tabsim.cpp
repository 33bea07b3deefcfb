#include "Tabsim.h"

#include <string>
#include <utility>

namespace {

// Letters compare by their character code, whatever the signedness of char.
int Codigo(char c)
{
    return static_cast<unsigned char>(c);
}

} // namespace

TabSim::Tabla TabSim::Insertar(Tabla raiz, char letra, const Avisos& avisos)
{
    if (!raiz) {
        auto nodo = std::make_unique<TabSim>();
        nodo->Info = letra;
        return nodo;
    }
    if (Codigo(letra) < Codigo(raiz->Info))
        raiz->Izq = Insertar(std::move(raiz->Izq), letra, avisos);
    else if (Codigo(letra) > Codigo(raiz->Info))
        raiz->Der = Insertar(std::move(raiz->Der), letra, avisos);
    else
        avisos(MensajeRepetido);
    return raiz;
}

std::int32_t TabSim::Buscar(const TabSim* raiz, char letra)
{
    if (!raiz)
        return 0;
    if (letra == raiz->Info)
        return raiz->Valor;
    return Buscar(Codigo(letra) < Codigo(raiz->Info) ? raiz->Izq.get() : raiz->Der.get(), letra);
}

void TabSim::Asignar(TabSim* raiz, char letra, std::int32_t valor)
{
    if (!raiz)
        return;
    if (letra == raiz->Info)
        raiz->Valor = valor;
    else
        Asignar(Codigo(letra) < Codigo(raiz->Info) ? raiz->Izq.get() : raiz->Der.get(), letra, valor);
}

TabSim::Tabla TabSim::Destruir(Tabla raiz)
{
    if (raiz) {
        raiz->Izq = Destruir(std::move(raiz->Izq));
        raiz->Der = Destruir(std::move(raiz->Der));
    }
    return nullptr;
}

void TabSim::Dibujar(TabSim* nodo, int x, int y, int b, int d, Lienzo& lienzo)
{
    if (!nodo)
        return;
    nodo->X = x;
    nodo->Y = y;
    const int h = d / 2;
    const int y2 = y + 3 * b; // the children's row
    // From near the box's lower corners to the middle of the child box's top edge.
    if (nodo->Izq) {
        lienzo.MoverA(x, y + b - 2);
        lienzo.LineaA(x - h + b, y2);
    }
    if (nodo->Der) {
        lienzo.MoverA(x + 2 * b, y + b - 2);
        lienzo.LineaA(x + h + b, y2);
    }
    lienzo.ColorPluma(Negro);
    lienzo.ColorBrocha(Blanco);
    lienzo.Brocha(EstiloBrocha::Solida);
    lienzo.Rectangulo(x, y, x + 2 * b, y + b);
    lienzo.Rectangulo(x, y, x + b, y + b);
    lienzo.Brocha(EstiloBrocha::Transparente);
    lienzo.Texto(x + b / 4, y + 3, std::string(1, nodo->Info));
    lienzo.Texto(x + b + b / 4, y + 3, std::to_string(nodo->Valor));
    Dibujar(nodo->Izq.get(), x - h, y2, b, h, lienzo);
    Dibujar(nodo->Der.get(), x + h, y2, b, h, lienzo);
}
