#include "Avl.h"

#include "Arbin.h"
#include "Registros.h"
#include "Tipocursor.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

void Anotar(std::string& texto, std::int32_t e)
{
    texto += std::to_string(e);
    texto += " , ";
}

bool EnBalance(std::int32_t factor)
{
    return factor >= -1 && factor <= 1;
}

std::int32_t CursorDe(const AVL::Arbol& hijo)
{
    return hijo ? hijo->Cursor : -1;
}

AVL::Arbol Construir(const std::vector<TipoCursor>& registros, std::int32_t k)
{
    if (k == -1)
        return nullptr;
    const TipoCursor& registro = registros[static_cast<std::size_t>(k)];
    auto nodo = std::make_unique<AVL>();
    nodo->Info = registro.DarInfo();
    nodo->Izq = Construir(registros, registro.DarIzq());
    nodo->Der = Construir(registros, registro.DarDer());
    return nodo;
}

// The rotation that the balance factors of a node out of balance and of its heavier child call
// for, if any. The child's factor is computed (and stored) afresh.
AVL::Arbol Rotar(AVL::Arbol n)
{
    const std::int32_t f = AVL::FactorBalance(n.get());
    if (f > 1) {
        switch (AVL::FactorBalance(n->Izq.get())) {
        case 1:
        case 0:
            return AVL::RotarDerecha(std::move(n));
        case -1:
            return AVL::RotarIzquierdaDerecha(std::move(n));
        }
    } else if (f < -1) {
        switch (AVL::FactorBalance(n->Der.get())) {
        case 1:
            return AVL::RotarDerechaIzquierda(std::move(n));
        case -1:
        case 0:
            return AVL::RotarIzquierda(std::move(n));
        }
    }
    // In balance, or the heavier child is itself out of balance.
    return n;
}

} // namespace

AVL::Arbol AVL::Insertar(Arbol raiz, std::int32_t e, const Avisos& avisos)
{
    if (!raiz) {
        auto nodo = std::make_unique<AVL>();
        nodo->Info = e;
        return nodo;
    }
    if (e < raiz->Info)
        raiz->Izq = Insertar(std::move(raiz->Izq), e, avisos);
    else if (e > raiz->Info)
        raiz->Der = Insertar(std::move(raiz->Der), e, avisos);
    else
        avisos(MensajeRepetido);
    return raiz;
}

AVL* AVL::BuscarNodo(AVL* raiz, std::int32_t e)
{
    if (!raiz || e == raiz->Info)
        return raiz;
    return BuscarNodo(e < raiz->Info ? raiz->Izq.get() : raiz->Der.get(), e);
}

AVL::Arbol AVL::Eliminar(Arbol raiz, std::int32_t e)
{
    if (!raiz)
        return nullptr;
    if (e < raiz->Info) {
        raiz->Izq = Eliminar(std::move(raiz->Izq), e);
        return raiz;
    }
    if (e > raiz->Info) {
        raiz->Der = Eliminar(std::move(raiz->Der), e);
        return raiz;
    }
    if (!raiz->Izq && !raiz->Der)
        return nullptr;
    if (raiz->Der) {
        const std::int32_t sucesor = Menor(raiz->Der.get(), 0);
        Reemplazar(raiz.get(), e, sucesor);
        raiz->Der = Eliminar(std::move(raiz->Der), sucesor);
        return raiz;
    }
    return std::move(raiz->Izq);
}

AVL* AVL::Reemplazar(AVL* raiz, std::int32_t a, std::int32_t b)
{
    for (AVL* p = raiz; p;) {
        if (a == p->Info) {
            p->Info = b;
            break;
        }
        p = a < p->Info ? p->Izq.get() : p->Der.get();
    }
    return raiz;
}

std::int32_t AVL::Menor(const AVL* raiz, std::int32_t v)
{
    return raiz ? Menor(raiz->Izq.get(), raiz->Info) : v;
}

std::int32_t AVL::Mayor(const AVL* raiz, std::int32_t v)
{
    return raiz ? Mayor(raiz->Der.get(), raiz->Info) : v;
}

std::int32_t AVL::Peso(const AVL* raiz)
{
    if (!raiz)
        return 0;
    return Peso(raiz->Izq.get()) + Peso(raiz->Der.get()) + 1;
}

std::int32_t AVL::Altura(const AVL* raiz)
{
    if (!raiz)
        return 0;
    return 1 + std::max(Altura(raiz->Izq.get()), Altura(raiz->Der.get()));
}

bool AVL::Completo(const AVL* raiz)
{
    if (!raiz)
        return false;
    if (!raiz->Izq && !raiz->Der)
        return true;
    if (!raiz->Izq || !raiz->Der)
        return false;
    return Completo(raiz->Izq.get()) && Completo(raiz->Der.get());
}

AVL::Arbol AVL::Destruir(Arbol raiz)
{
    if (raiz) {
        raiz->Izq = Destruir(std::move(raiz->Izq));
        raiz->Der = Destruir(std::move(raiz->Der));
    }
    return nullptr;
}

AVL::Arbol AVL::EliminarHojas(Arbol raiz)
{
    if (!raiz)
        return nullptr;
    if (!raiz->Izq && !raiz->Der)
        return nullptr;
    raiz->Izq = EliminarHojas(std::move(raiz->Izq));
    raiz->Der = EliminarHojas(std::move(raiz->Der));
    return raiz;
}

void AVL::Inorden(const AVL* raiz, std::string& texto)
{
    if (!raiz)
        return;
    Inorden(raiz->Izq.get(), texto);
    Anotar(texto, raiz->Info);
    Inorden(raiz->Der.get(), texto);
}

void AVL::Preorden(const AVL* raiz, std::string& texto)
{
    if (!raiz)
        return;
    Anotar(texto, raiz->Info);
    Preorden(raiz->Izq.get(), texto);
    Preorden(raiz->Der.get(), texto);
}

void AVL::Postorden(const AVL* raiz, std::string& texto)
{
    if (!raiz)
        return;
    Postorden(raiz->Izq.get(), texto);
    Postorden(raiz->Der.get(), texto);
    Anotar(texto, raiz->Info);
}

std::int32_t AVL::FactorBalance(AVL* raiz)
{
    if (!raiz)
        return 0;
    raiz->Factor = Altura(raiz->Izq.get()) - Altura(raiz->Der.get());
    return raiz->Factor;
}

bool AVL::Balanceado(AVL* raiz)
{
    if (!raiz)
        return true;
    if (!Balanceado(raiz->Izq.get()))
        return false;
    if (!Balanceado(raiz->Der.get()))
        return false;
    return EnBalance(FactorBalance(raiz));
}

AVL::Arbol AVL::RotarIzquierda(Arbol raiz)
{
    if (!raiz || !raiz->Der)
        return raiz;
    Arbol r = std::move(raiz->Der);
    raiz->Der = std::move(r->Izq);
    r->Izq = std::move(raiz);
    return r;
}

AVL::Arbol AVL::RotarDerecha(Arbol raiz)
{
    if (!raiz || !raiz->Izq)
        return raiz;
    Arbol l = std::move(raiz->Izq);
    raiz->Izq = std::move(l->Der);
    l->Der = std::move(raiz);
    return l;
}

AVL::Arbol AVL::RotarIzquierdaDerecha(Arbol raiz)
{
    if (!raiz)
        return nullptr;
    raiz->Izq = RotarIzquierda(std::move(raiz->Izq));
    return RotarDerecha(std::move(raiz));
}

AVL::Arbol AVL::RotarDerechaIzquierda(Arbol raiz)
{
    if (!raiz)
        return nullptr;
    raiz->Der = RotarDerecha(std::move(raiz->Der));
    return RotarIzquierda(std::move(raiz));
}

AVL::Arbol AVL::Balancear(Arbol raiz, std::int32_t e, std::int32_t modo)
{
    if (!raiz)
        return nullptr;
    if (modo == 1) {
        if (e < raiz->Info)
            raiz->Izq = Balancear(std::move(raiz->Izq), e, modo);
        else if (e > raiz->Info)
            raiz->Der = Balancear(std::move(raiz->Der), e, modo);
        return Rotar(std::move(raiz));
    }
    raiz->Izq = Balancear(std::move(raiz->Izq), e, modo);
    raiz = Rotar(std::move(raiz));
    raiz->Der = Balancear(std::move(raiz->Der), e, modo);
    return raiz;
}

void AVL::Dibujar(AVL* raiz, int x, int y, int s, int d, Lienzo& lienzo)
{
    if (!raiz)
        return;
    raiz->X = x;
    raiz->Y = y;
    const int h = d / 2;
    const int fila = y + 4 * s;
    if (raiz->Izq) {
        lienzo.MoverA(x + s, y + s);
        lienzo.LineaA(x - h + s, fila + s);
    }
    if (raiz->Der) {
        lienzo.MoverA(x + s, y + s);
        lienzo.LineaA(x + h + s, fila + s);
    }
    lienzo.Dibujo(Imagen::Nodo, x, y);
    lienzo.Brocha(EstiloBrocha::Transparente);
    lienzo.Texto(x + s / 2, y + 2 * s + 2, std::to_string(raiz->Info));
    Dibujar(raiz->Izq.get(), x - h, fila, s, h, lienzo);
    Dibujar(raiz->Der.get(), x + h, fila, s, h, lienzo);
}

bool AVL::Buscar(const AVL* raiz, std::int32_t e, Lienzo& lienzo)
{
    if (!raiz)
        return false;
    if (e == raiz->Info) {
        lienzo.Dibujo(Imagen::Resaltado, raiz->X, raiz->Y);
        return true;
    }
    return Buscar(e < raiz->Info ? raiz->Izq.get() : raiz->Der.get(), e, lienzo);
}

void AVL::MarcarDesbalanceado(AVL* raiz, bool& marcado, Lienzo& lienzo)
{
    if (!raiz)
        return;
    MarcarDesbalanceado(raiz->Izq.get(), marcado, lienzo);
    MarcarDesbalanceado(raiz->Der.get(), marcado, lienzo);
    if (!marcado && !Balanceado(raiz)) {
        MarcarSubarbol(raiz, lienzo);
        marcado = true;
    }
}

void AVL::MarcarSubarbol(const AVL* raiz, Lienzo& lienzo)
{
    if (!raiz)
        return;
    lienzo.Dibujo(Imagen::Resaltado, raiz->X, raiz->Y);
    MarcarSubarbol(raiz->Izq.get(), lienzo);
    MarcarSubarbol(raiz->Der.get(), lienzo);
}

void AVL::Numerar(AVL* raiz, std::int32_t& contador)
{
    if (!raiz)
        return;
    raiz->Cursor = contador++;
    Numerar(raiz->Izq.get(), contador);
    Numerar(raiz->Der.get(), contador);
}

void AVL::Guardar(const AVL* raiz, std::ostream& archivo)
{
    if (!raiz)
        return;
    TipoCursor registro;
    registro.FijarInfo(raiz->Info);
    registro.FijarIzq(CursorDe(raiz->Izq));
    registro.FijarDer(CursorDe(raiz->Der));
    registro.Escribir(archivo);
    Guardar(raiz->Izq.get(), archivo);
    Guardar(raiz->Der.get(), archivo);
}

std::optional<AVL::Arbol> AVL::Abrir(std::istream& archivo)
{
    const auto contenido = Registros::LeerTodo(archivo, TipoCursor::Tamano);
    if (!contenido)
        return std::nullopt;
    std::vector<TipoCursor> registros(contenido->size() / TipoCursor::Tamano);
    std::vector<std::vector<std::int32_t>> enlaces;
    enlaces.reserve(registros.size());
    for (std::size_t k = 0; k < registros.size(); ++k) {
        registros[k].Leer(contenido->data() + k * TipoCursor::Tamano);
        enlaces.push_back({registros[k].DarIzq(), registros[k].DarDer()});
    }
    if (!Registros::EnlacesSeguros(enlaces))
        return std::nullopt;
    return registros.empty() ? nullptr : Construir(registros, 0);
}
